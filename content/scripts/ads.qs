# The rewarded-ad button of the hint shop with the simulated ad network filling (the default
# device): the rewarded ad loads in the background, a press shows it at once, the simulated ad
# closes itself after 2 s with the reward earned, and the reward is a coin.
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
expect active UI/Canvas/HintDialog/SafeArea/CoinsButton true
expect active UI/Canvas/HintDialog/Window/WaitPanel false
wait 2
expect log Admob - Reward - OnLoaded
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.5
expect log Admob - Reward - Show
expect log Admob - Reward - OnOpened
expect active UI/Canvas/HintDialog/Window/WaitPanel false
wait 2.5
expect log Admob - Reward - OnClosed: gained
expect log Admob - Reward - HandleOnClose: gain=True
expect pref HintSystemCoins 1
