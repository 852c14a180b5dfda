# The hall's lamp lights from the lit candle as well as from a tap, with its switch's click, and
# the candle stays held for the cellar. Held: candle, matches, then the lit candle.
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
expect active Room/LampLight false
# The pick-up and combining sounds are over; the lamp's switch makes its own.
wait 2.5
drag @UI/Canvas/Inventory/Viewport:0.5,0.88 @Room/Lamp 0.6
expect active Sound true
expect pref CHECKPOINT_HallLamp On
expect active Room/LampLight true
expect pref ITEMS_LitCandle 1
wait 1
# The light stays after leaving the room and coming back.
tap @UI/Canvas/OptionsBar/Options
wait 1
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.6
expect scene Hall
expect active Room/LampLight true
expect pref ITEMS_LitCandle 1
quit
