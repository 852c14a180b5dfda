# Quitting in the middle: the game starts again in the room it left, with the inventory it had,
# and goes on from there.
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
# Take the candle and the matches, light the candle, take the brass key and open the door.
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
drag @UI/Canvas/Inventory/Viewport:0.5,0.64 @UI/Canvas/Inventory/Viewport:0.5,0.88 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
tap @Room/DrawerClosed
wait 0.5
tap @Room/KeyBrass
wait 2
expect pref ITEMS_KeyBrass 1
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/DoorClosed
expect pref CHECKPOINT_HallDoorOpen 1
wait 1
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
tap @Room/Coin
wait 2
expect pref ITEMS_Coin 1
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect active CanvasForUi/MainMenu/Continue true
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Cellar
expect active Darkness false
expect active Room/Coin false
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Coin 1
# Two slots hold the lit candle and the coin; the third stays empty.
expect active UI/Canvas/Inventory/Viewport/Content/Slot true
# The game goes on: the rope is taken and the way back leads to the open door.
tap @Room/Rope
wait 2
expect pref ITEMS_Rope 1
tap @Room/DoorToHall
wait 2.6
expect scene Hall
expect active Room/DoorOpen true
# On the longer road: the iron key, the gem from the chest, the pedestal's passage, the study.
tap @Room/KeyIron
wait 2
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/ChestClosed
expect pref CHECKPOINT_CellarChestOpen 1
wait 1
tap @Room/Gem
wait 2
tap @Room/DoorToHall
wait 2.6
expect scene Hall
tap @UI/Canvas/Inventory/Viewport:0.5,0.41
tap @Room/Pedestal
expect pref CHECKPOINT_HallPassageOpen 1
wait 1
tap @Room/Passage
wait 2.6
expect scene Gallery
tap @Room/DoorToStudy
wait 2.6
expect scene Study
# The desk's dial turned and the clock set; then the game quits in the study.
drag @Room/Dial:0.95,0.5 @Room/Dial:0.5,0.95 1
wait 1
expect pref CHECKPOINT_StudyDialOpen 1
tap @Room/Clock/HourUp
wait 1
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Study
# Solved stays solved: the drawer is open and the clock keeps its hour.
expect active Room/DrawerOpen true
expect active Room/NoteCode true
expect pref TIMERS_StudyClock_H 1
tap @Room/Clock/HourUp
wait 1
tap @Room/Clock/HourUp
wait 1
expect pref CHECKPOINT_StudyClockSet 1
tap @Room/Keypad/4
wait 1
tap @Room/Keypad/7
wait 1
tap @Room/Keypad/2
wait 1
expect pref CHECKPOINT_StudyPadOpen 1
tap @Room/DoorToGallery
wait 2.6
expect scene Gallery
quit
