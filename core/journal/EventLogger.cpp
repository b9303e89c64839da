#include "core/journal/EventLogger.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <string>
#include <syslog.h>

namespace vsm {

IJournalSysteme::~IJournalSysteme() = default;

namespace {

// syslog keeps one identity per process; the last opened source gives it.
class TJournalSyslog : public IJournalSysteme {
public:
    bool EnregistrerSource(const QString&, const QString&) override { return true; }

    intptr_t OuvrirSource(const QString& ASource) override {
        // syslog keeps the pointer: the text must outlive the log.
        FIdentite = ASource.trimmed().toStdString();
        ::openlog(FIdentite.empty() ? nullptr : FIdentite.c_str(), LOG_PID, LOG_USER);
        return 1;
    }

    void FermerSource(intptr_t) override { ::closelog(); }

    void Signaler(intptr_t, uint16_t AType, uint16_t, uint32_t AIdMessage, const QString& AMessage) override {
        int priorite = LOG_USER | LOG_ERR;
        switch (AType) {
        case EVENTLOG_WARNING_TYPE:
            priorite = LOG_USER | LOG_WARNING;
            break;
        case EVENTLOG_INFORMATION_TYPE:
            priorite = LOG_USER | LOG_INFO;
            break;
        case EVENTLOG_AUDIT_SUCCESS:
            priorite = LOG_AUTH | LOG_NOTICE;
            break;
        case EVENTLOG_AUDIT_FAILURE:
            priorite = LOG_AUTH | LOG_WARNING;
            break;
        default:
            break;
        }
        // The text goes as an argument, never as the format.
        ::syslog(priorite, "[%u] %s", unsigned(AIdMessage), AMessage.toUtf8().constData());
    }

    // syslog has no viewer of its own.
    void Afficher() override {}

private:
    std::string FIdentite;
};

TJournalSyslog& Syslog() {
    static TJournalSyslog instance;
    return instance;
}

IJournalSysteme* gJournal = nullptr;

QString CheminProgramme() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace

IJournalSysteme& JournalSysteme() { return gJournal ? *gJournal : static_cast<IJournalSysteme&>(Syslog()); }

IJournalSysteme* PoserJournalSysteme(IJournalSysteme* AJournal) {
    IJournalSysteme* precedent = gJournal;
    gJournal = AJournal;
    return precedent;
}

TEventLogger::TEventLogger(const QString& ANomSource) : FNomSource(ANomSource) { AjouterClesDeRegistre(); }

TEventLogger::~TEventLogger() {
    if (FHandleMessage != 0) {
        try {
            JournalSysteme().FermerSource(FHandleMessage);
        } catch (...) {
        }
    }
}

void TEventLogger::AjouterClesDeRegistre(const QString& AFichierMessage) {
    try {
        JournalSysteme().EnregistrerSource(FNomSource, AFichierMessage.isEmpty() ? CheminProgramme() : AFichierMessage);
    } catch (...) {
        // Without the rights to register the source, events still go out.
    }
}

void TEventLogger::LogMessage(const QString& AMessage, uint16_t AEventType, uint16_t ACategorie, uint32_t AMessageID) {
    if (FHandleMessage == 0)
        FHandleMessage = JournalSysteme().OuvrirSource(FNomSource);
    if (FHandleMessage != 0)
        JournalSysteme().Signaler(FHandleMessage, AEventType, ACategorie, AMessageID, AMessage);
}

void TEventLogger::EcrireMessageErreur(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_ERROR_TYPE, ACategorie, AMessageID);
}
void TEventLogger::EcrireMessageAvertissement(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_WARNING_TYPE, ACategorie, AMessageID);
}
void TEventLogger::EcrireMessageInformation(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_INFORMATION_TYPE, ACategorie, AMessageID);
}
void TEventLogger::EcrireMessageSuccesSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_AUDIT_SUCCESS, ACategorie, AMessageID);
}
void TEventLogger::EcrireMessageEchecSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, EVENTLOG_AUDIT_FAILURE, ACategorie, AMessageID);
}

} // namespace vsm
