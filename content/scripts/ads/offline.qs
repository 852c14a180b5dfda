# Run with --device reachable=0: a press in the hint shop opens the no-internet panel; cancel
# closes it and nothing is granted; a second press offers the retry again.
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 3.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.2
expect active UI/Canvas/HintDialog/Window/NoInternet true
expect active UI/Canvas/HintDialog/Window/WaitPanel false
tap @UI/Canvas/HintDialog/Window/NoInternet/Cancel
wait 0.5
expect active UI/Canvas/HintDialog/Window/NoInternet false
expect active UI/Canvas/HintDialog/Window/Panel/GetCoins true
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.2
expect active UI/Canvas/HintDialog/Window/NoInternet true
tap @UI/Canvas/HintDialog/Window/NoInternet/TryAgain
wait 0.5
expect active UI/Canvas/HintDialog/Window/NoInternet true
expect text UI/Canvas/HintDialog/SafeArea/CoinsButton/Count 0
