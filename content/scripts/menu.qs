# The main menu: a first start offers New game, Settings and Exit. After a game Continue comes
# back and New game asks first: No keeps the progress; Yes resets it, keeping the settings and
# the hint coins (parked by the reset, back in the purse in the intro), and starts again from the
# intro. Exit quits. CTest plays the walkthrough after this script on the same store.
expect scene Preloader
wait 1
expect scene MainMenu
expect active CanvasForUi/MainMenu/Continue false
expect active CanvasForUi/MainMenu/DialogStartNewGame false
# Settings opens the settings window; its tilt toggle is a setting a new game keeps.
tap @CanvasForUi/MainMenu/Settings
expect active UI/Canvas/OptionsWindow true
tap @UI/Canvas/OptionsWindow/SafeArea/Tilt
expect pref OptionsUseAccelerometer 0
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
expect active UI/Canvas/OptionsWindow false
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
tap @Room/DrawerClosed
expect pref CHECKPOINT_HallDrawerOpen 1
tap @Room/Shell1
expect text UI/Canvas/ShellCounter 1/5
# A coin from the hint shop: a new game keeps it.
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 2.5
expect pref HintSystemCoins 1
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/Cancel
expect active UI/Canvas/HintDialog/Window false
# Back in the menu the game can be continued; New game asks, and No keeps everything.
tap @UI/Canvas/OptionsBar/Options
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
expect active CanvasForUi/MainMenu/Continue true
tap @CanvasForUi/MainMenu/NewGame
expect active CanvasForUi/MainMenu/DialogStartNewGame true
# While the question is asked, only Continue stays behind it; No brings the menu back.
expect active CanvasForUi/MainMenu/NewGame false
expect active CanvasForUi/MainMenu/Settings false
expect active CanvasForUi/MainMenu/Exit false
expect active CanvasForUi/MainMenu/Continue true
wait 1
tap @CanvasForUi/MainMenu/DialogStartNewGame/Panel/No
expect active CanvasForUi/MainMenu/DialogStartNewGame false
expect active CanvasForUi/MainMenu/NewGame true
expect active CanvasForUi/MainMenu/Settings true
expect active CanvasForUi/MainMenu/Exit true
wait 1
expect pref CHECKPOINT_HallDrawerOpen 1
expect pref SavedScene Hall
# Yes resets the progress and starts from the intro; the settings stay. The intro writes no
# continue point, so after a restart the menu offers none.
tap @CanvasForUi/MainMenu/NewGame
tap @CanvasForUi/MainMenu/DialogStartNewGame/Panel/Yes
wait 2.5
expect scene Intro
expect pref OptionsUseAccelerometer 0
expect pref hintItemsCount 1
expect pref wasLoadedHintItems 1
expect pref HintSystemCoins 1
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect active CanvasForUi/MainMenu/Continue false
expect pref OptionsUseAccelerometer 0
# Exit quits the game, which ends the script: it is the last line.
tap @CanvasForUi/MainMenu/Exit
