# The intro takes turns between its story and a tip on how to play, four seconds each.
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
expect active Story true
expect active Tip false
wait 4
expect active Tip true
expect active Story false
wait 1
tap @Enter
wait 2.5
expect scene Hall
quit
