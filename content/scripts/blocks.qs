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
drag @Room/SwipeCard/Card @Room/SwipeCard/Card/Up 0.3
wait 1
expect active Room/SwipeCard/SwipeDone true
# Gone, the card takes no taps: the portrait where it came to rest answers.
expect active Room/SwipeCard/Card false
tap @Room/Portrait:0.35,0.58
expect pref wasSay_Hall_portrait_hello 1
wait 1
# The lamp's clip lights it with its event at the end; the tap also turns the room's lamp state
# on, whose light stays when the room is left and entered again.
expect active Room/Lamp/Lit false
expect active Room/LampLight false
tap @Room/Lamp
wait 1.5
expect active Room/Lamp/Lit true
expect active Room/LampLight true
expect pref CHECKPOINT_HallLamp On
tap @UI/Canvas/OptionsBar/Options
wait 1
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Hall
expect active Room/LampLight true
quit
