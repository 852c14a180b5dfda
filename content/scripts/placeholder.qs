# The placeholder content: the boot scene hands over to the menu, whose timer shows the banner.
expect scene Boot
wait 1
expect scene Menu
expect active Banner false
wait 1.5
expect active Banner true
quit
