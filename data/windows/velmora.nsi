; The Windows installer of Velmora, made by scripts/package-windows with makensis:
;   makensis -DVERSION=<version> -DSTAGE=<install tree> -DFILES=<files.nsh> -DOUTFILE=<setup.exe> velmora.nsi
; ICON is the programs' icon (data/windows/velmora.ico), SIGN, when given, the command that signs a
; file named by %1 in place (the uninstaller is signed with it as makensis writes it).
; STAGE is what `cmake --install` put into one folder; FILES the Delete and RMDir lines for
; exactly those files, so that the uninstaller removes what was installed and nothing else (a
; fitter may have chosen a folder that holds files of his own).
; A 64-bit installer for the 64-bit programs (it also runs where only 64-bit Windows programs can).
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh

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
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom Velmora"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Velmora"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu Velmora"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "Velmora developers"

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
  WriteRegStr HKLM "Software\Classes\${ALM_CLASS}" "" "Plik ustawień alarmu"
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
  !include "${FILES}"
  Delete "$INSTDIR\${MARKER_NAME}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Velmora\Velmora.lnk"
  Delete "$SMPROGRAMS\Velmora\Velmora (demo z emulowaną centralą).lnk"
  RMDir "$SMPROGRAMS\Velmora"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Velmora"
SectionEnd
