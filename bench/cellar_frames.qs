# cellar_enter.qs, then 600 frames in the cellar.
expect scene Preloader
wait 1
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
tap @Enter
wait 3
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @Room/DrawerClosed
wait 1
tap @Room/KeyBrass
wait 2
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
drag @UI/Canvas/Inventory/Viewport:0.5,0.41 @UI/Canvas/Inventory/Viewport:0.5,0.64 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
tap @Room/DoorClosed
wait 1
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
expect active Darkness false
wait 1
frames 600
quit
