# Run with --device reachable=0: a press opens the no-internet panel; cancel closes it and
# nothing is granted; a second press offers the retry again.
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 3.5
expect scene Hall
tap @RewardedAd/AdButton
wait 0.2
expect active RewardedAd/NoInternet true
expect active RewardedAd/WaitPanel false
tap @RewardedAd/NoInternet/Cancel
wait 0.5
expect active RewardedAd/NoInternet false
tap @RewardedAd/AdButton
wait 0.2
expect active RewardedAd/NoInternet true
tap @RewardedAd/NoInternet/TryAgain
wait 0.5
expect active RewardedAd/NoInternet true
