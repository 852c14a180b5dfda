# Run with --device reachable=0: a press opens the no-internet panel; cancel closes it and
# nothing is granted; a second press offers the retry again.
expect scene Preloader
wait 1
expect scene MainMenu
tap 540 480
wait 3.5
expect scene Hall
tap 540 1620
wait 0.2
expect active RewardedAd/NoInternet true
expect active RewardedAd/WaitPanel false
tap 740 900
wait 0.5
expect active RewardedAd/NoInternet false
tap 540 1620
wait 0.2
expect active RewardedAd/NoInternet true
tap 340 900
wait 0.5
expect active RewardedAd/NoInternet true
