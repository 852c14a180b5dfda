# The blocks' pieces placed in the hall: a card that flies off when swiped up and a lamp that
# flashes when tapped.
expect scene Preloader
wait 1
expect scene MainMenu
tap 540 480
wait 2.5
expect scene Hall
expect active SwipeCard/SwipeDone false
drag 233 1114 233 1400 0.3
wait 1
expect active SwipeCard/SwipeDone true
# The lamp's clip lights it with its event at the end.
expect active Lamp/Lit false
tap 310 601
wait 1.5
expect active Lamp/Lit true
quit
