# The candle and the matches combine whichever is dragged onto the other: the candle onto the
# matches in a first game, the matches onto the candle in a new one. Held: candle, matches.
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
drag @UI/Canvas/Inventory/Viewport:0.5,0.88 @UI/Canvas/Inventory/Viewport:0.5,0.64 0.6
wait 1
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Candle 0
expect pref ITEMS_Matches 0
# A new game from the main menu of the settings window.
tap @UI/Canvas/OptionsBar/Options
wait 1
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 1
tap @CanvasForUi/MainMenu/DialogStartNewGame/Panel/Yes
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
drag @UI/Canvas/Inventory/Viewport:0.5,0.64 @UI/Canvas/Inventory/Viewport:0.5,0.88 0.6
wait 1
expect pref ITEMS_LitCandle 1
expect pref ITEMS_Candle 0
expect pref ITEMS_Matches 0
quit
