; The Windows installer of Velmora, made by scripts/package-windows with makensis:
;   makensis -DVERSION=<version> -DSTAGE=<install tree> -DFILES=<files.nsh> -DOUTFILE=<setup.exe> velmora.nsi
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
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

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
