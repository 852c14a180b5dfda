# The sample quest from the first start to its last checkpoint, at any screen size: taps go to
# objects by path (a room's objects sit under its fitted "Room"), and the inventory column by its
# places: the scroll view shows four slots, whose centres lie at 0.88, 0.64, 0.41 and 0.17 of its
# height, holding the items in catalog order. The kill test replays these lines on any progress,
# skipping what is gone.
expect scene Preloader
wait 1
expect scene MainMenu
# A first start offers no Continue; New game goes through the loading scene to the intro, and
# from there into the hall. The fade screen covers the way (black while the first hop waits).
expect active CanvasForUi/MainMenu/Continue false
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
expect log Loader. Load Intro 0
tap @Enter
frames 40
expect pixel @UI/Canvas/Fade 000000
wait 2.5
expect scene Hall
expect log Loader. Load Hall 0
# The hall asks once whether to show the tutorial (tutorial.qs follows it); no.
expect active UI/Canvas/TutorUi/TutorAsk true
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
expect active UI/Canvas/TutorUi/TutorAsk false
expect pref CHECKPOINT_HallTutorWasAked 1
# The rooms play their own music through the music service.
expect log SoundService: playing music-mystery
expect pixel @Back:0.5,0.9 5A4636
expect pref SavedScene Hall
expect active Room/DoorClosed true
expect active Room/KeyBrass false

# The portrait greets once, then only repeats its hint.
tap @Room/Portrait
expect pref wasSay_Hall_portrait_hello 1
expect active UI/Canvas/Speech true
wait 1
tap @Room/Portrait
expect pref wasSay_Hall_portrait_again 1

# Three of the five shells lie in the hall.
tap @Room/Shell1
tap @Room/Shell2
tap @Room/Shell3
expect text UI/Canvas/ShellCounter 3/5

# The drawer opens and shows the brass key.
tap @Room/DrawerClosed
expect pref CHECKPOINT_HallDrawerOpen 1
expect active Room/DrawerOpen true
expect active Room/KeyBrass true
wait 0.5

# Four pick-ups, each flying to the centre and on to the inventory.
tap @Room/KeyBrass
wait 2
expect pref ITEMS_KeyBrass 1
expect pref CHECKPOINT_HallTookKeyBrass 1
expect active Room/KeyBrass false
tap @Room/Candle
wait 2
expect pref ITEMS_Candle 1
tap @Room/Matches
wait 2
expect pref ITEMS_Matches 1
tap @Room/KeyIron
wait 2
expect pref ITEMS_KeyIron 1

# The iron key does not fit the door; the candle does nothing there.
tap @UI/Canvas/Inventory/Viewport:0.5,0.64
tap @Room/DoorClosed
expect pref wasSay_Hall_KeyNotFits 1
expect active Room/DoorClosed true
wait 1
tap @UI/Canvas/Inventory/Viewport:0.5,0.41
tap @Room/DoorClosed
expect active Room/DoorClosed true
wait 1

# Matches dragged onto the candle light it.
drag @UI/Canvas/Inventory/Viewport:0.5,0.17 @UI/Canvas/Inventory/Viewport:0.5,0.41 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Candle 0
expect pref ITEMS_Matches 0

# The brass key opens the door and is used up.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/DoorClosed
expect pref CHECKPOINT_HallDoorOpen 1
expect pref ITEMS_KeyBrass 0
expect pref wasSay_Hall_door_opened 1
expect active Room/DoorOpen true
wait 1

# Through the loading scene to the cellar, lit by the candle.
tap @Room/DoorOpen
frames 40
expect pixel @UI/Canvas/Fade 000000
wait 2.6
expect scene Cellar
expect log Loader. Load Cellar 0
expect pixel @Back:0.5,0.9 2C3038
expect pref SavedScene Cellar
expect active Darkness false
expect active Room/Glow true

# The chest is locked.
tap @Room/ChestClosed
expect pref wasSay_Cellar_chest_locked 1
wait 1

# The other two shells lie in the cellar.
tap @Room/Shell1
tap @Room/Shell2
expect text UI/Canvas/ShellCounter 5/5

# Three more items: five held, one more than the scroll view shows.
tap @Room/Coin
wait 2
expect pref ITEMS_Coin 1
tap @Room/Rope
wait 2
expect pref ITEMS_Rope 1
tap @Room/Note
wait 2
expect pref ITEMS_Note 1

# Five items: the column scrolls. Its arrow shows while the last slot is cut off; a drag on the
# column beside the icons moves it up by at most 140 units (900 units of slots in a 760-unit view).
expect active UI/Canvas/Inventory/ButtonUp true
expect active UI/Canvas/Inventory/ButtonDown false
drag @UI/Canvas/Inventory/Viewport:0.08,0.24 @UI/Canvas/Inventory/Viewport:0.08,0.5 0.4
wait 0.2
expect active UI/Canvas/Inventory/ButtonUp false
expect active UI/Canvas/Inventory/ButtonDown true
# The top place now holds the lit candle, which the chest refuses.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect active Room/ChestClosed true
wait 1
# Holding the lower arrow scrolls back to the top.
hold @UI/Canvas/Inventory/ButtonDown 0.6
wait 0.2
expect active UI/Canvas/Inventory/ButtonUp true
expect active UI/Canvas/Inventory/ButtonDown false

# The iron key opens the chest; the gem inside is taken.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect pref CHECKPOINT_CellarChestOpen 1
expect pref ITEMS_KeyIron 0
expect active Room/ChestOpen true
wait 1
tap @Room/Gem
wait 2
expect pref ITEMS_Gem 1
expect pref CHECKPOINT_CellarTookGem 1

# Back to the hall: the door stays open.
tap @Room/DoorToHall
wait 2.6
expect scene Hall
expect pref SavedScene Hall
expect active Room/DoorOpen true
expect active Room/KeyBrass false

# The gem (held: lit candle, coin, gem, rope, note) goes on the pedestal: a passage opens in the
# floor, down to the gallery.
tap @UI/Canvas/Inventory/Viewport:0.5,0.41
tap @Room/Pedestal
expect pref CHECKPOINT_HallPassageOpen 1
expect pref ITEMS_Gem 0
expect active Room/GemOnPedestal true
expect active Room/Passage true
wait 1
tap @Room/Passage
wait 2.6
expect scene Gallery
expect log Loader. Load Gallery 0
expect pref SavedScene Gallery
# The gallery: a door to each of six rooms, three empty seal sockets and a barred way out.
expect active Room/SealLocks false
expect active Room/GalleryExit false
tap @Room/ExitClosed
expect pref wasSay_Gallery_Gallery.exit_closed 1
wait 1

# -- wing: locks
# The study's locks give the code of the vault's rollers; the vault's last lock holds the seal.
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
# The lamp beside the television tunes it for free, through the hint system: the vault's code.
expect active Room/TvSolve true
tap @Room/TvSolve
expect active Room/TvSolve false
wait 1
expect pref CHECKPOINT_StudyTvTuned 1
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
tap @Room/DoorToVault
wait 2.6
expect scene Vault
expect pref SavedScene Vault
tap @Room/HatchClosed
wait 1
# The picture's bulbs (top left, bottom left) lit and the green button: the cover's motor counts
# down three seconds.
tap @Room/SwitchesPicture
wait 1
tap @Room/Switches/L0
wait 1
tap @Room/Switches/L2
wait 1
tap @Room/Switches/Enter
wait 1
expect pref CHECKPOINT_VaultLightsOn 1
expect active Room/SwitchesLit true
wait 3
expect pref CHECKPOINT_VaultCoverOpen 1
expect active Room/Wheels true
# The rollers take the television's 5 1 8: taps on a roller's upper part count up, a drag up
# counts down (two steps: 0 to 8).
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R0:0.5,0.9
wait 1
tap @Room/Rollers/R1:0.5,0.9
wait 1
drag @Room/Rollers/R2:0.5,0.2 @Room/Rollers/R2:0.5,0.75 1
wait 1
expect pref DGITLOCK_VaultRollers0 5
expect pref DGITLOCK_VaultRollers2 8
expect pref CHECKPOINT_VaultRollersOpen 1
expect active Room/HatchOpen true
# The pin lock behind the hatch.
tap @Room/PinLock/Pick
wait 1
tap @Room/PinLock/Pick
wait 2
expect pref CHECKPOINT_VaultPickOpen 1
# The floor's mosaic: the two keyhole tiles, as on the gallery's door; a wrong tile first.
tap @Room/Mosaic/Tile1
wait 1
tap @Room/Mosaic/Tile0
wait 1
expect active Room/Mosaic/Tile1/Mark false
tap @Room/Mosaic/Tile1
wait 1
tap @Room/Mosaic/Tile5
wait 2
expect pref CHECKPOINT_VaultMosaicDone 1
expect active Room/Reel true
# The winch cranked clockwise lifts the bucket with the wheels' picture.
tap @Room/Bucket
wait 1
drag @Room/ReelBase:0.15,0.6 @Room/ReelBase:0.85,0.6 1.5
wait 2
expect pref CHECKPOINT_VaultBucketUp 1
expect active Room/WheelsPicture true
# The wheels as in the picture: the left one a quarter turn left, the right one a quarter right.
tap @Room/WheelsPicture
wait 1
hold @Room/Wheels/WheelLeftTurnLeft 1
wait 1
hold @Room/Wheels/WheelRightTurnRight 1
wait 1
expect pref CHECKPOINT_VaultWheelsSet 1
# The strongbox's two pieces change places.
tap @Room/Safe/A
wait 2
tap @Room/Safe/B
wait 4
expect pref CHECKPOINT_VaultSafeOpen 1
expect pref CHECKPOINT_SealLocks 1
expect active Room/StrongboxOpen true
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
expect active Room/SealLocks true

# -- wing: boards

# -- wing: games

# -- the exit
quit
