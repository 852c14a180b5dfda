# Run with --device ads.fill=0, yandex.fill=0, unityads.fill=0 and kidoz.fill=0: no network fills,
# each one's failure is logged, the button waits its 10 s for a network ad and then the ad
# service falls through to the house ad, whose close button grows in after 10 s; closing it pays
# the coin.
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
expect log Yandex - Reward - OnFailedToLoad No fill.
expect log UnityAds - Reward - OnLoadFail: 'Rewarded_Android - NO_FILL - No fill.'
expect log Kidoz - Reward - OnLoadFail: 'No offers.'
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 0.5
expect active UI/Canvas/HintDialog/Window/WaitPanel true
wait 10
expect active AdsService(Clone)/CrossPromo/Reward true
expect text UI/Canvas/HintDialog/SafeArea/CoinsButton/Count 0
wait 11
tap @AdsService(Clone)/CrossPromo/Reward/Close
wait 1
expect active AdsService(Clone)/CrossPromo/Reward false
expect pref HintSystemCoins 1
