@echo off
rem Sample batch file opened by the "Open Batch Files" demonstration.
rem It only prints text and waits for a key: nothing is changed.
echo.
echo Hello from test.bat!
echo This batch file was started by the Codalune demonstration.
echo Current folder: %CD%
echo.
pause
