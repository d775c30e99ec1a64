; The rp16 installer for 64-bit Windows, built by tools/windows/package.sh.
; It installs for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\rp16; run as administrator, for all users into
; Program Files. /CURRENTUSER and /ALLUSERS choose on the command line, /S
; installs silently, /D=FOLDER (last) names the folder. It adds a Start
; menu entry, opens .rp16 files with rp16, and registers its uninstaller
; under Apps & features. The uninstaller removes exactly what was installed;
; the user's settings and radio backups stay theirs.
;
; makensis -DVERSION=0.1.0 -DSOURCE=<program folder> -DLISTS=<folder of
;   files.nsh and unfiles.nsh> -DOUTFILE=<setup.exe> rp16.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\rp16"
!define APP_PATH_KEY "Software\Microsoft\Windows\CurrentVersion\App Paths\rp16.exe"
!define FILE_CLASS "rp16.image"

Name "rp16 ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "rp16 ${VERSION}"
InstallDir ""
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "rp16"
VIAddVersionKey /LANG=0 "FileDescription" "rp16 ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

Var AllUsers

!define MUI_ICON "${SOURCE}/rp16.ico"
!define MUI_UNICON "${SOURCE}/rp16.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\rp16.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The system's language picks the installer's, as rp16 picks its own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString FileTypeName ${LANG_ENGLISH} "rp16 radio image"
LangString FileTypeName ${LANG_GERMAN} "rp16-Funkgeräteabbild"
LangString FileTypeName ${LANG_SIMPCHINESE} "rp16 电台映像"
LangString AppComment ${LANG_ENGLISH} "Programs a two-way radio with 16 memory channels"
LangString AppComment ${LANG_GERMAN} "Programmiert ein Funkgerät mit 16 Speicherkanälen"
LangString AppComment ${LANG_SIMPCHINESE} "为有 16 个存储信道的对讲机编程"

; All users when asked for, or when run with administrator rights; the
; current user otherwise.
!macro ChooseUsers
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
      StrCpy $AllUsers 0
    ${Else}
      UserInfo::GetAccountType
      Pop $R2
      ${If} $R2 == "Admin"
        StrCpy $AllUsers 1
      ${Else}
        StrCpy $AllUsers 0
      ${EndIf}
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  !insertmacro ChooseUsers
  ${If} $AllUsers == 1
    SetShellVarContext all
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\rp16"
    ${EndIf}
  ${Else}
    SetShellVarContext current
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\rp16"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "rp16"
  ; A copy installed before is replaced as a whole.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ${EndIf}
  !include "${LISTS}/files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\rp16.lnk" "$INSTDIR\rp16.exe" "" "$INSTDIR\rp16.exe" 0 SW_SHOWNORMAL "" "$(AppComment)"

  ; .rp16 files open with rp16.
  WriteRegStr SHCTX "Software\Classes\.rp16" "" "${FILE_CLASS}"
  WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}" "" "$(FileTypeName)"
  WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\rp16.exe,0"
  WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\rp16.exe" "%1"'
  WriteRegStr SHCTX "${APP_PATH_KEY}" "" "$INSTDIR\rp16.exe"
  WriteRegStr SHCTX "${APP_PATH_KEY}" "Path" "$INSTDIR"

  ; Apps & features.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "rp16"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rp16.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "rp16"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "$(AppComment)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"

  ; Explorer shows the new icon and file type at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
  ; Installed for all users when the machine-wide entry points here.
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !include "${LISTS}/unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\rp16.lnk"

  ; The file type only while it is still ours.
  ReadRegStr $R0 SHCTX "Software\Classes\.rp16" ""
  ${If} $R0 == "${FILE_CLASS}"
    DeleteRegKey SHCTX "Software\Classes\.rp16"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${FILE_CLASS}"
  DeleteRegKey SHCTX "${APP_PATH_KEY}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
