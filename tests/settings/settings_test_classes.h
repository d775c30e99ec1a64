// The test classes of the settings folder, run by one executable.
#pragma once

#include <QObject>

// Calls the settings functions on a memory image directly, with no dialog. Qt Test runs a private
// slot once per row of the table filled by the slot of the same name plus _data, so the two names
// must stay in step.
class TestSettingsCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newDocumentEntries_data();
    void newDocumentEntries();
    void storedValueOfEntry_data();
    void storedValueOfEntry();
    void writeTouchesOnlyItsOwnBits_data();
    void writeTouchesOnlyItsOwnBits();
    void dtmfCharacters();
    void dtmfCodeField_data();
    void dtmfCodeField();
    void digitCodeField_data();
    void digitCodeField();
    void listTexts_data();
    void listTexts();
    void listTextsIgnoreTheLocale();
};

// Checks the same storage rules through the two dialogs, and the commands that open them, with
// simulated key and mouse events.
class TestSettingsDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newDocumentOpensAndClosesUnchanged();
    void storedValuesNoEntryMatches_data();
    void storedValuesNoEntryMatches();
    void typedCodeIsStored();
    void codeKeyFilter_data();
    void codeKeyFilter();
    void codeFieldsTakeNoInputMethodText();
    void keysThatWouldCloseAreDropped();
    void pastedCodeIsConvertedOnStore();
    void cancelAndEscapeLeaveTheImage();
    void listsFollowTheLanguage();
    void digitCodeShowAndStore_data();
    void digitCodeShowAndStore();
    void digitCharFilter_data();
    void digitCharFilter();
    void digitCodeCancelAndPaste();
    void commandsReportChanges();
};
