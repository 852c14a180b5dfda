# Run with no network filling (see devices.txt): a press waits 10 s with
# the wait panel and its bar, then the ad service shows the house ad: no coin until it is closed.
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
wait 1
expect log Admob - Reward - OnLoadFail: 'No fill.'
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.5
expect active UI/Canvas/HintDialog/Window/WaitPanel true
wait 10
expect active UI/Canvas/HintDialog/Window/WaitPanel false
expect text UI/Canvas/HintDialog/SafeArea/CoinsButton/Count 0
