# The shells in the rooms: each one found counts once towards the five of the counter and stays
# hidden; the count and the found shells survive a restart.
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
expect text UI/Canvas/ShellCounter 0/5
tap @Room/Shell1
expect pref COLLECTABLES_Shell 1
expect pref COLLECTABLES_ShellHall1 1
expect active Room/Shell1 false
expect text UI/Canvas/ShellCounter 1/5
expect active Room/Shell2 true
tap @Room/Shell2
tap @Room/Shell3
expect pref COLLECTABLES_Shell 3
expect text UI/Canvas/ShellCounter 3/5
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Hall
expect text UI/Canvas/ShellCounter 3/5
expect active Room/Shell1 false
expect active Room/Shell2 false
expect active Room/Shell3 false
quit
