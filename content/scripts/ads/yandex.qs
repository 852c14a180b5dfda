# Run with --device ads.fill=0: AdMob never fills, so the rewarded ad of the hint shop comes from
# the next network of the built-in order, Yandex; it closes itself after 2 s with the reward
# earned, and the reward is a coin.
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
expect log Yandex - Reward - Loaded
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.5
expect log Yandex - Reward - Show
expect active SimulatedAd true
wait 2.5
expect log Yandex - Reward - Ad Dismissed: gained
expect log Yandex - Reward - HandleOnClose: gain=True
expect pref HintSystemCoins 1
