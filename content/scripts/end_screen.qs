# The shortest road to the end, then the end screen: shown with its buttons in place, and its
# New game starts over from the intro: a hall as at first.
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
wait 1
expect active EndScreen false
tap @Room/DrawerClosed
wait 1
tap @Room/KeyBrass
wait 2
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
tap @Room/KeyIron
wait 2
# Held: brass key, iron key, candle, matches.
drag @UI/Canvas/Inventory/Viewport:0.5,0.17 @UI/Canvas/Inventory/Viewport:0.5,0.41 0.6
wait 1
expect pref ITEMS_LitCandle 1
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
wait 1
tap @Room/DoorClosed
wait 1
tap @Room/DoorOpen
wait 2.6
expect scene Cellar
expect active EndScreen false
# Held: iron key, lit candle.
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
wait 1
tap @Room/ChestClosed
wait 1
tap @Room/Gem
wait 2
tap @Room/DoorToHall
wait 2.6
expect scene Hall
# Held: lit candle, gem.
tap @UI/Canvas/Inventory/Viewport:0.5,0.64
wait 1
tap @Room/Pedestal
wait 1
expect pref CHECKPOINT_SampleDone 1
expect active EndScreen true
expect active EndScreen/Panel/NewGame true
expect active EndScreen/Panel/MainMenu true
expect active EndScreen/Panel/Rate true
expect active EndScreen/Panel/MoreGames true
tap @EndScreen/Panel/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
expect active UI/Canvas/TutorUi/TutorAsk true
expect active EndScreen false
expect active Room/DrawerClosed true
expect active Room/GemOnPedestal false
quit
