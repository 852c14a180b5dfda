# The hall's drawer clicks open with its latch's sound, and stays open on a later visit.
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
tap @Room/DrawerClosed
expect pref CHECKPOINT_HallDrawerOpen 1
expect active Room/DrawerOpen true
expect active Sound true
wait 3.5
tap @UI/Canvas/OptionsBar/Options
wait 1
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Hall
expect active Room/DrawerOpen true
quit
