# The settings survive a restart: open the window from the options bar, drag the sound slider,
# close the window, quit and start again.
expect scene Preloader
wait 1
expect scene MainMenu
expect active UI/Canvas/OptionsWindow false
expect log OnSoundsVolumeChanged(0.5)
tap @UI/Canvas/OptionsBar/Options
expect active UI/Canvas/OptionsWindow true
# A drag on the sound slider from its middle to its left end.
drag @UI/Canvas/OptionsWindow/SafeArea/Sounds @UI/Canvas/OptionsWindow/SafeArea/Sounds:0,0.5 0.3
expect pref OptionsSoundsVol 0
expect log OnSoundsVolumeChanged(0)
tap @UI/Canvas/OptionsWindow/SafeArea/Tilt
expect pref OptionsUseAccelerometer 0
# In the main menu the window's main-menu button only closes it.
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
expect active UI/Canvas/OptionsWindow false
expect scene MainMenu
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect pref OptionsSoundsVol 0
expect pref OptionsUseAccelerometer 0
expect log OnSoundsVolumeChanged(0)
# The mute button of the bar mutes and shows its icon.
expect active UI/Canvas/OptionsBar/Mute/MutedIcon false
tap @UI/Canvas/OptionsBar/Mute
expect pref OptionsMuteValue 1
expect log OnMuteChanged(1)
expect active UI/Canvas/OptionsBar/Mute/MutedIcon true
quit
