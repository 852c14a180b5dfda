# hall_enter.qs, then 600 frames in the hall.
expect scene Preloader
wait 1
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
tap @Enter
wait 3
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
frames 600
quit
