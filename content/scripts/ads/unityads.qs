# Run with --device ads.fill=0 and yandex.fill=0: neither AdMob nor Yandex fills, so the rewarded
# ad of the hint shop comes from Unity Ads, the third network of the built-in order; it closes
# itself after 2 s as completed, and the reward is a coin.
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
expect log Yandex - Reward - OnFailedToLoad No fill.
expect log UnityAds - Reward - OnLoaded
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.5
expect log UnityAds - Reward - Show
expect log UnityAds - Reward - OnOpened
expect active SimulatedAd true
wait 2.5
expect log UnityAds - Reward - OnClosed: gain=True
expect pref HintSystemCoins 1
