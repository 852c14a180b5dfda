# The tutorial on a first start: the hall asks once; yes starts it with arrows over the candle and
# the matches, then it asks for the candle to be lit in the inventory, praises and ends by itself.
# A restart in the middle goes on from the saved step. During it the hint shop gives one coin once
# when cancelled with an empty purse. After its end a restart asks no more and shows none of it.
expect scene Preloader
wait 1
expect scene MainMenu
# The texts below are the English ones, whatever the device language.
tap @MenuCanvas/LanguageBar/En
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
expect active UI/Canvas/TutorUi/TutorAsk true
expect active Room/HallTutorial/Steps/TakeItems false
tap @UI/Canvas/TutorUi/TutorAsk/Panel/Yes
expect active UI/Canvas/TutorUi/TutorAsk false
expect pref CHECKPOINT_HallTutorWasAked 1
expect pref CHECKPOINT_HallInTutor 1
expect pref TutorCurrId StartingArrows
expect active Room/HallTutorial/ArrowCandle true
expect active Room/HallTutorial/ArrowMatches true
expect text UI/Canvas/TutorUi/TutorText/Text Tap the candle and the matches to take them.
# The locked door, tapped during this step, says what comes first.
wait 1
tap @Room/DoorClosed
expect text UI/Canvas/Speech/Message The door is locked. First take the candle and the matches.
wait 1
# Each arrow goes with its item.
tap @Room/Candle
wait 2
expect active Room/HallTutorial/ArrowCandle/Sprite false
expect pref TutorCurrId StartingArrows
# A restart in the middle goes on from the saved step.
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/En
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Hall
expect active UI/Canvas/TutorUi/TutorAsk false
expect active Room/HallTutorial/Steps/TakeItems true
expect active Room/HallTutorial/ArrowMatches true
expect active Room/HallTutorial/ArrowCandle/Sprite false
expect text UI/Canvas/TutorUi/TutorText/Text Tap the candle and the matches to take them.
tap @Room/Matches
wait 2
expect pref TutorCurrId LightCandle
expect active Room/HallTutorial/ArrowMatches false
expect text UI/Canvas/TutorUi/TutorText/Text In the inventory, drag the matches onto the candle.
# The tutorial's coin: cancelling the shop with an empty purse gives one, once.
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/Cancel
expect pref HintSystemCoins 1
expect pref CHECKPOINT_HallTutorCoinGiven 1
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/Cancel
expect pref HintSystemCoins 1
# The candle (first slot) lit by the matches (second slot).
drag @UI/Canvas/Inventory/Viewport:0.5,0.64 @UI/Canvas/Inventory/Viewport:0.5,0.88 0.5
wait 0.5
expect pref ITEMS_LitCandle 1
expect pref TutorCurrId Done
expect text UI/Canvas/TutorUi/TutorText/Text Well done! The hint button helps when you are stuck.
wait 4.5
expect pref TutorCurrId Finished
expect pref CHECKPOINT_HallInTutor 0
expect active UI/Canvas/TutorUi/TutorText false
restart
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Hall
expect active UI/Canvas/TutorUi/TutorAsk false
expect active UI/Canvas/TutorUi/TutorText false
expect active Room/HallTutorial/Steps/Done false
expect active Room/HallTutorial/ArrowCandle false
quit
