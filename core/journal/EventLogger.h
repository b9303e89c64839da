#pragma once
// The system's event log, as the journals see it: sources registered with a
// message file, events reported under a source with a type, a category and a
// message identifier. The program writes to syslog; tests install a fake.

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// Event types, numbered as the original event log numbers them.
inline constexpr uint16_t EVENTLOG_ERROR_TYPE = 0x0001;
inline constexpr uint16_t EVENTLOG_WARNING_TYPE = 0x0002;
inline constexpr uint16_t EVENTLOG_INFORMATION_TYPE = 0x0004;
inline constexpr uint16_t EVENTLOG_AUDIT_SUCCESS = 0x0008;
inline constexpr uint16_t EVENTLOG_AUDIT_FAILURE = 0x0010;

class IJournalSysteme {
public:
    virtual ~IJournalSysteme();
    // Declares the source and the file that describes its messages; false when
    // refused. Never raises.
    virtual bool EnregistrerSource(const QString& ASource, const QString& AFichierMessage) = 0;
    // A handle of the opened source (not 0), or 0 when it cannot be opened.
    virtual intptr_t OuvrirSource(const QString& ASource) = 0;
    virtual void FermerSource(intptr_t AHandle) = 0;
    // One event with one text. Never raises.
    virtual void Signaler(intptr_t AHandle, uint16_t AType, uint16_t ACategorie, uint32_t AIdMessage,
                          const QString& AMessage) = 0;
    // Shows the system's viewer of the log, when there is one.
    virtual void Afficher() = 0;
};

// The event log in use: syslog unless another one was installed.
IJournalSysteme& JournalSysteme();
// Installs a log (null: syslog again) and answers the previous one (null for syslog).
IJournalSysteme* PoserJournalSysteme(IJournalSysteme* AJournal);

// The writer of one source of the event log.
class TEventLogger {
public:
    // Keeps the name and registers the source with the program as message file.
    explicit TEventLogger(const QString& ANomSource);
    // Closes the source when it was opened.
    ~TEventLogger();
    TEventLogger(const TEventLogger&) = delete;
    TEventLogger& operator=(const TEventLogger&) = delete;

    // Registers the source with that message file (the program's path when
    // empty). A refusal is ignored.
    void AjouterClesDeRegistre(const QString& AFichierMessage = QString());
    // Opens the source on first use; nothing is written when it cannot be opened.
    void LogMessage(const QString& AMessage, uint16_t AEventType, uint16_t ACategorie, uint32_t AMessageID);
    void EcrireMessageErreur(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageAvertissement(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageInformation(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageSuccesSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageEchecSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);

    const QString& NomSource() const { return FNomSource; }

private:
    intptr_t FHandleMessage = 0;
    QString FNomSource;
};

} // namespace vsm
