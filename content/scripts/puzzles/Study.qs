# The study's puzzles, each solved as a player would, from a new game.
# The shortest road to the gallery: the lit candle, both keys, the gem from the cellar's chest
# and the gem on the hall's pedestal.
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
drag @UI/Canvas/Inventory/Viewport:0.5,0.64 @UI/Canvas/Inventory/Viewport:0.5,0.88 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
tap @Room/DrawerClosed
wait 1
tap @Room/KeyBrass
wait 2
tap @Room/KeyIron
wait 2
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/DoorClosed
expect pref CHECKPOINT_HallDoorOpen 1
wait 1
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect pref CHECKPOINT_CellarChestOpen 1
wait 1
tap @Room/Gem
wait 2
expect pref ITEMS_Gem 1
tap @Room/DoorToHall
wait 2.6
expect scene Hall
tap @UI/Canvas/Inventory/Viewport:0.5,0.64
tap @Room/Pedestal
expect pref CHECKPOINT_HallPassageOpen 1
wait 1
tap @Room/Passage
wait 2.6
expect scene Gallery
tap @Room/DoorToStudy
wait 2.6
expect scene Study
expect pref SavedScene Study
# The picture shows the desk's dial with its arrow up: a quarter turn to the left.
tap @Room/DialPicture
wait 1
drag @Room/Dial:0.95,0.5 @Room/Dial:0.5,0.95 1
wait 1
expect pref CHECKPOINT_StudyDialOpen 1
expect active Room/DrawerOpen true
expect active Room/NoteCode true
tap @Room/NoteCode
wait 1
# A wrong code first; the keypad then takes the note's code.
tap @Room/Keypad/1
wait 1
tap @Room/Keypad/2
wait 1
tap @Room/Keypad/3
wait 1
expect active Room/CabinetClosed true
tap @Room/Keypad/4
wait 1
tap @Room/Keypad/7
wait 1
tap @Room/Keypad/2
wait 1
expect pref CHECKPOINT_StudyPadOpen 1
expect active Room/CabinetOpen true
expect active Room/Keypad false
# Two moths sit on the cabinet's picture: a tap on each sends the swatter.
tap @Room/Moths/Moth1
wait 1
expect active Room/Moths/Moth1 false
tap @Room/Moths/Moth2
wait 1
expect pref CHECKPOINT_StudyMothsGone 1
# The picture shows three o'clock: three taps on the hour.
tap @Room/ClockPicture
wait 1
expect active Room/TvOff true
tap @Room/Clock/HourUp
wait 1
tap @Room/Clock/HourUp
wait 1
tap @Room/Clock/HourUp
wait 1
expect pref TIMERS_StudyClock_H 3
expect pref CHECKPOINT_StudyClockSet 1
expect active Room/TvOff true
# The upper disk turned clockwise picks the ball up and, half round, hands it to the lower disk's
# cup; the lower one turned a quarter round to the left brings it to the green cup, and the latch
# frees the generator.
drag @Room/Disks/DiskTopRing:0.5,0.9 @Room/Disks/DiskTopRing:0.9,0.5 1
wait 1
drag @Room/Disks/DiskTopRing:0.5,0.9 @Room/Disks/DiskTopRing:0.9,0.5 1
wait 1
drag @Room/Disks/DiskBottomRing:0.9,0.5 @Room/Disks/DiskBottomRing:0.5,0.9 1
wait 3
expect pref CHECKPOINT_StudyDisksDone 1
expect active Room/DisksRest true
# The generator's crank, clockwise: six half turns.
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
drag @Room/GeneratorBase:0.15,0.6 @Room/GeneratorBase:0.85,0.6 0.5
wait 1
expect pref CHECKPOINT_StudyCharged 1
expect active Room/Tv true
# The television shows no knob until its red button selects the picture: then the marker above
# the picture and the knob show.
expect active Room/Tv/Knobs false
expect active Room/Tv/Selected false
tap @Room/Tv/PixelButton
wait 1
expect active Room/Tv/Selected true
expect active Room/Tv/Knobs true
# The television's knob, a quarter turn to the left, brings its picture: the vault's code.
drag @Room/Tv/Knobs/Knob:0.95,0.5 @Room/Tv/Knobs/Knob:0.5,0.95 1
wait 1
expect pref CHECKPOINT_StudyTvTuned 1
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
quit
