# Played after walkthrough.qs on the same data: the sample is done. Continue goes back to the
# gallery, where the end screen shows with its buttons in place, and its New game starts over
# from the intro: a hall as at first.
expect scene Preloader
wait 1
expect scene MainMenu
expect pref CHECKPOINT_SampleDone 1
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Gallery
wait 1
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
