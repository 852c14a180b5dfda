# The settings survive a restart: open the window from the options bar, drag the sound slider,
# close the window, quit and start again.
expect scene Preloader
wait 1
expect scene MainMenu
expect active UI/Canvas/OptionsWindow false
expect log OnSoundsVolumeChanged(0.5)
# The options button sits at the right of the bar along the top edge.
tap 990 1850
expect active UI/Canvas/OptionsWindow true
# The sound slider spans x 140..940 at y 1000: 860 is 0.9 of the way.
drag 540 1000 860 1000 0.3
expect pref OptionsSoundsVol 0.9
expect log OnSoundsVolumeChanged(0.9)
# The tilt toggle sits below the sliders.
tap 540 800
expect pref OptionsUseAccelerometer 0
# In the main menu the window's main-menu button only closes it.
tap 540 600
expect active UI/Canvas/OptionsWindow false
expect scene MainMenu
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect pref OptionsSoundsVol 0.9
expect pref OptionsUseAccelerometer 0
expect log OnSoundsVolumeChanged(0.9)
# The mute button at the left of the bar mutes and shows its icon.
expect active UI/Canvas/OptionsBar/Mute/MutedIcon false
tap 90 1850
expect pref OptionsMuteValue 1
expect log OnMuteChanged(1)
expect active UI/Canvas/OptionsBar/Mute/MutedIcon true
quit
