# Run with --device ads.fill=0, yandex.fill=0 and unityads.fill=0: only Kidoz, the last network of
# the built-in order, fills; its rewarded ad in the hint shop closes itself after 2 s with the
# reward earned, and the reward is a coin.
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
expect log UnityAds - Reward - OnLoadFail: 'Rewarded_Android - NO_FILL - No fill.'
expect log Kidoz - Reward - OnLoaded
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.5
expect log Kidoz - Reward - Show
expect log Kidoz - Reward - OnOpened
expect active SimulatedAd true
wait 2.5
expect log Kidoz - Reward - OnClosed: gained
expect log Kidoz - Reward - HandleOnClose: gain=True
expect pref HintSystemCoins 1
