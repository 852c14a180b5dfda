# The blocks' pieces placed in the hall: a card that flies off when swiped up and a lamp that
# flashes when tapped.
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
expect active Room/SwipeCard/SwipeDone false
drag @Room/SwipeCard @Room/SwipeCard/Up 0.3
wait 1
expect active Room/SwipeCard/SwipeDone true
# The lamp's clip lights it with its event at the end.
expect active Room/Lamp/Lit false
tap @Room/Lamp
wait 1.5
expect active Room/Lamp/Lit true
quit
