; The Windows installer of Velmora, made by scripts/package-windows with makensis:
;   makensis -DVERSION=<version> -DSTAGE=<install tree> -DFILES=<files.nsh> -DOUTFILE=<setup.exe> velmora.nsi
; ICON is the programs' icon (data/windows/velmora.ico), SIGN, when given, the command that signs a
; file named by %1 in place (the uninstaller is signed with it as makensis writes it).
; STAGE is what `cmake --install` put into one folder; FILES the VELMORA_DELETE and RMDir lines for
; exactly those files, so that the uninstaller removes what was installed and nothing else (a
; fitter may have chosen a folder that holds files of his own).
; A 64-bit installer for the 64-bit programs (it also runs where only 64-bit Windows programs can).
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh
!include LogicLib.nsh

Name "Velmora ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Velmora"
InstallDirRegKey HKLM "Software\Velmora" "InstallLocation"
RequestExecutionLevel admin
BrandingText "Velmora ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"

!define MUI_ABORTWARNING
; --- Icon and signature ---------------------------------------------------------------------------
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!ifdef SIGN
  !uninstfinalize '${SIGN}'
!endif
; ---------------------------------------------------------------------------------------------------
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(VelmoraRun)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Polish and English, the language the programs speak: NSIS takes the one of the user's display
; language, and the first one (English) on a system in any other language, as the programs do.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

LangString VelmoraRun ${LANG_POLISH} "Uruchom Velmora"
LangString VelmoraRun ${LANG_ENGLISH} "Run Velmora"
LangString VelmoraRunning ${LANG_POLISH} "Velmora jest uruchomiona"
LangString VelmoraRunning ${LANG_ENGLISH} "Velmora is running"
LangString VelmoraCloseAndRetry ${LANG_POLISH} "Zamknij wszystkie okna Velmora i polecenia velmora-cli, a potem ponów próbę."
LangString VelmoraCloseAndRetry ${LANG_ENGLISH} "Close every Velmora window and velmora-cli command, then try again."
LangString VelmoraCannotRemoveFile ${LANG_POLISH} "Nie można usunąć pliku"
LangString VelmoraCannotRemoveFile ${LANG_ENGLISH} "Cannot remove the file"
LangString VelmoraFilesLeft ${LANG_POLISH} "Nie udało się usunąć plików programu:"
LangString VelmoraFilesLeft ${LANG_ENGLISH} "Some of the program's files could not be removed:"
LangString VelmoraStaysInstalled ${LANG_POLISH} "Velmora pozostaje zainstalowana. Zamknij program, który ich używa, i odinstaluj Velmora ponownie."
LangString VelmoraStaysInstalled ${LANG_ENGLISH} "Velmora stays installed. Close the program that uses them and uninstall Velmora again."
LangString VelmoraNotAllRemoved ${LANG_POLISH} "Nie udało się usunąć wszystkich plików programu."
LangString VelmoraNotAllRemoved ${LANG_ENGLISH} "Not all of the program's files could be removed."
LangString VelmoraFileType ${LANG_POLISH} "Plik ustawień alarmu"
LangString VelmoraFileType ${LANG_ENGLISH} "Alarm settings file"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Velmora"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu Velmora"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "Velmora developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Velmora"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Velmora installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Velmora developers"

; --- A running Velmora, and files that cannot be removed ---------------------------------------
; A program that runs holds its .exe open without letting anyone write to it, on Windows and under
; Wine alike: a program of this folder that cannot be opened for writing is running. (tasklist
; would name the programs of every folder, and no plugin of NSIS's own tells the folder.)
!macro VELMORA_HELD_PROGRAM name
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${name}"
    ClearErrors
    FileOpen $R1 "$INSTDIR\${name}" a
    ${If} ${Errors}
      StrCpy $R0 "${name}"
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
!macroend

; Asks for Velmora to be closed while one of its programs runs from this folder, as often as the
; user retries; a cancel (and a silent run, which cannot ask) stops with exit code 2.
!macro VELMORA_CLOSE_RUNNING_FUNCTION un
Function ${un}VelmoraCloseRunning
  retry:
  StrCpy $R0 ""
  !insertmacro VELMORA_HELD_PROGRAM "velmora.exe"
  !insertmacro VELMORA_HELD_PROGRAM "velmora-demo.exe"
  !insertmacro VELMORA_HELD_PROGRAM "velmora-cli.exe"
  ${If} $R0 != ""
    DetailPrint "$(VelmoraRunning): $INSTDIR\$R0"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(VelmoraRunning) ($INSTDIR\$R0).$\r$\n$\r$\n$(VelmoraCloseAndRetry)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Abort "$(VelmoraRunning): $INSTDIR\$R0"
  ${EndIf}
FunctionEnd
!macroend
!insertmacro VELMORA_CLOSE_RUNNING_FUNCTION ""
!insertmacro VELMORA_CLOSE_RUNNING_FUNCTION "un."

; The uninstaller's list (FILES) removes each file with this, so that a file still held by some
; program is named, not passed over.
Var VelmoraLeft
!macro VELMORA_DELETE path
  ClearErrors
  Delete "$INSTDIR\${path}"
  ${If} ${Errors}
    StrCpy $VelmoraLeft "$VelmoraLeft$\r$\n$INSTDIR\${path}"
    DetailPrint "$(VelmoraCannotRemoveFile) $INSTDIR\${path}"
  ${EndIf}
!macroend
; ---------------------------------------------------------------------------------------------

Function .onInit
  ; Every user of the PC: Program Files, the common Start menu, HKLM, the 64-bit registry.
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Velmora"
  SetOutPath "$INSTDIR"
  Call VelmoraCloseRunning
  File /r "${STAGE}\*.*"
  ; An installed copy keeps the user's files (Velmora.ini, Tarnopas.bin) in %APPDATA%\Velmora,
  ; never in this folder: this file tells the programs so. The portable .zip has no such file.
  File "${MARKER}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Velmora"
  CreateShortcut "$SMPROGRAMS\Velmora\Velmora.lnk" "$INSTDIR\velmora.exe"
  CreateShortcut "$SMPROGRAMS\Velmora\Velmora (demo z emulowaną centralą).lnk" "$INSTDIR\velmora-demo.exe"

  WriteRegStr HKLM "Software\Velmora" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Velmora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Velmora developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; --- Settings files (*.alm) open in Velmora --------------------------------------------------------
!define ALM_CLASS "Velmora.PlikUstawien"
Section "Pliki ustawień"
  WriteRegStr HKLM "Software\Classes\.alm" "" "${ALM_CLASS}"
  WriteRegStr HKLM "Software\Classes\.alm\OpenWithProgids" "${ALM_CLASS}" ""
  WriteRegStr HKLM "Software\Classes\${ALM_CLASS}" "" "$(VelmoraFileType)"
  WriteRegStr HKLM "Software\Classes\${ALM_CLASS}\DefaultIcon" "" "$INSTDIR\velmora.exe,0"
  WriteRegStr HKLM "Software\Classes\${ALM_CLASS}\shell\open\command" "" '"$INSTDIR\velmora.exe" "%1"'
  ; Explorer shows the new icon and double click without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "un.Pliki ustawień"
  DeleteRegKey HKLM "Software\Classes\${ALM_CLASS}"
  DeleteRegValue HKLM "Software\Classes\.alm\OpenWithProgids" "${ALM_CLASS}"
  ; .alm stays another program's when one has taken it since.
  ReadRegStr $0 HKLM "Software\Classes\.alm" ""
  StrCmp $0 "${ALM_CLASS}" 0 +2
    DeleteRegValue HKLM "Software\Classes\.alm" ""
  DeleteRegKey /ifempty HKLM "Software\Classes\.alm\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.alm"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
; ---------------------------------------------------------------------------------------------------

Section "Uninstall"
  Call un.VelmoraCloseRunning
  StrCpy $VelmoraLeft ""
  !include "${FILES}"
  ; What is left keeps its uninstaller, its Start-menu entries and its entry in Programs and
  ; Features, so that the removal can be finished once the files are free.
  ${If} $VelmoraLeft != ""
    MessageBox MB_OK|MB_ICONSTOP "$(VelmoraFilesLeft)$VelmoraLeft$\r$\n$\r$\n$(VelmoraStaysInstalled)" /SD IDOK
    SetErrorLevel 2
    Abort "$(VelmoraNotAllRemoved)"
  ${EndIf}
  Delete "$INSTDIR\${MARKER_NAME}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Velmora\Velmora.lnk"
  Delete "$SMPROGRAMS\Velmora\Velmora (demo z emulowaną centralą).lnk"
  RMDir "$SMPROGRAMS\Velmora"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Velmora"
SectionEnd
