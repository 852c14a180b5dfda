# The iron key on the cellar door: the door says that this key does not fit, and no other line
# talks over it, whether the key is tapped onto the door or dragged there.
expect scene Preloader
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/En
wait 1
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @Room/KeyIron
wait 2
tap @UI/Canvas/Inventory/Viewport:0.5,0.88
wait 1
tap @Room/DoorClosed
wait 1
expect text UI/Canvas/Speech/Message This key does not fit.
expect active Room/DoorClosed true
tap @UI/Canvas/Speech/Close
wait 1
drag @UI/Canvas/Inventory/Viewport:0.5,0.88 @Room/DoorClosed 0.8
wait 1
expect text UI/Canvas/Speech/Message This key does not fit.
expect pref ITEMS_KeyIron 1
quit
