#include "core/journal/DebugLogger.h"

#include "core/objects/I_MessageSimple.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Debogueur.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vsm {

TTextStorage::~TTextStorage() = default;

void TDualStorage::clear() {
    FStorage1->clear();
    FStorage2->clear();
}
void TDualStorage::ad(const QString& aStr) {
    FStorage1->ad(aStr);
    FStorage2->ad(aStr);
}
void TDualStorage::ad_() {
    FStorage1->ad_();
    FStorage2->ad_();
}
void TDualStorage::adln() {
    FStorage1->adln();
    FStorage2->adln();
}

void TStringBuffer::adln() {
    const QString ligne = fBuffer;
    fBuffer.clear();
    flush(ligne);
}

void TStringBuffer::LivrerReste() {
    if (!fBuffer.isEmpty()) {
        const QString reste = fBuffer;
        fBuffer.clear();
        flush(reste);
    }
}

void TDebugStorage::flush(const QString& aStr) { SortieDebogueur(aStr); }

void TMemoStorage::flush(const QString& aStr) {
    if (!FMemo)
        return;
    FMemo->AjouterLigne(aStr);
    FMemo->DefilerALaFin();
}

void TDialogStorage::flush(const QString& aStr) {
    I_MessageSimple::AfficherMessage(true, aStr, QStringLiteral("Debug log"), 0, 1, nullptr, false, 0);
}

void TUTF8StreamStorage::clear() {
    FStream->SetSize(0);
    FStream->SetPosition(0);
}

void TUTF8StreamStorage::ad(const QString& aStr) {
    if (aStr.isEmpty())
        return;
    const QByteArray octets = aStr.toUtf8();
    FStream->Write(octets.constData(), octets.size());
}

TDbgStorage::TDbgStorage() : TDualStorage(nullptr, nullptr) {
    FStorage1 = new TMemStreamStorage(&FMemStream);
    FStorage2 = new TNilStorage();
}

TDbgStorage::~TDbgStorage() {
    delete FStorage2;
    delete FStorage1;
}

void TDbgStorage::adln() {
    if (!FLineEnd.isEmpty()) {
        const QString fin = FLineEnd;
        FLineEnd.clear();
        TDualStorage::ad(fin);
    }
    TDualStorage::adln();
}

void TDbgStorage::RemplacerCible(std::unique_ptr<TTextStorage> ACible) {
    delete FStorage2;
    FStorage2 = nullptr;
    FStorage2 = ACible ? ACible.release() : new TNilStorage();
}

// ---- TLogger ----

TLogger::TLogger(TTextStorage* AStorage) : FStorage(AStorage) {}
TLogger::~TLogger() = default;

void TLogger::Clear() {
    FStorage->clear();
    FPrefixWritten = false;
}

void TLogger::EcrirePrefixes() {
    if (FPrefixWritten)
        return;
    for (const QString& p : FPrefixes)
        FStorage->ad(p);
    FPrefixWritten = true;
}

TLogger& TLogger::ad(const QString& AStr) {
    EcrirePrefixes();
    FStorage->ad(AStr);
    return *this;
}
TLogger& TLogger::ad(double AValeur) { return ad(FloatToStr(AValeur)); }
TLogger& TLogger::ad(uint16_t AValeur) { return ad(QString::number(AValeur)); }
TLogger& TLogger::ad(int32_t AValeur) { return ad(QString::number(AValeur)); }
TLogger& TLogger::ad(uint32_t AValeur) { return ad(QString::number(AValeur)); }
TLogger& TLogger::ad(bool AValeur) { return ad(AValeur ? QStringLiteral("true") : QStringLiteral("false")); }

TLogger& TLogger::ad_() {
    EcrirePrefixes();
    FStorage->ad_();
    return *this;
}

TLogger& TLogger::adln() {
    EcrirePrefixes();
    FStorage->adln();
    FPrefixWritten = false;
    return *this;
}

TLogger& TLogger::adfln(const QString& AFormat, std::initializer_list<TVarRec> AArguments) {
    ad(Format(AFormat, AArguments));
    return adln();
}

TLogger& TLogger::PushPrefixe(const QString& APrefixe) {
    FPrefixes.append(APrefixe);
    EcrirePrefixes();
    return *this;
}

TLogger& TLogger::PopPrefixe() {
    if (!FPrefixes.isEmpty())
        FPrefixes.removeLast();
    EcrirePrefixes();
    return *this;
}

TNilLogger::TNilLogger() : TLogger(new TNilStorage()) {}
TNilLogger::~TNilLogger() = default;

TNilLogger& TNilLogger::Instance() {
    static TNilLogger* instance = new TNilLogger(); // shared for the whole run, never freed by users
    return *instance;
}

// ---- TBaseDbgLogger ----

TBaseDbgLogger::TBaseDbgLogger() : TLogger(new TDbgStorage()) { FDbgStorage = static_cast<TDbgStorage*>(Storage()); }

QByteArray TBaseDbgLogger::Contenu() const { return FDbgStorage->Memoire().Octets(); }

void TBaseDbgLogger::Dump(const QString& aFileName) {
    // Written beside the target, flushed, then renamed over it.
    const QByteArray cible = QFile::encodeName(aFileName);
    QByteArray modele = cible + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    bool ok = fd >= 0;
    if (ok) {
        const QByteArray octets = Contenu();
        qsizetype ecrits = 0;
        while (ok && ecrits < octets.size()) {
            const ssize_t n = ::write(fd, octets.constData() + ecrits, size_t(octets.size() - ecrits));
            ok = n > 0;
            ecrits += ok ? n : 0;
        }
        ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(modele.constData(), cible.constData()) == 0;
        if (!ok)
            ::unlink(modele.constData());
    }
    if (!ok)
        SortieDebogueur(QStringLiteral("Debug Logger : save to file failed"));
}

void TBaseDbgLogger::Silent() { FDbgStorage->RemplacerCible(std::make_unique<TNilStorage>()); }
void TBaseDbgLogger::ToDebugString() { FDbgStorage->RemplacerCible(std::make_unique<TDebugStorage>()); }
void TBaseDbgLogger::ToDialog() { FDbgStorage->RemplacerCible(std::make_unique<TDialogStorage>()); }
void TBaseDbgLogger::ToMemo(IMemoJournal* aMemo) { FDbgStorage->RemplacerCible(std::make_unique<TMemoStorage>(aMemo)); }

// ---- TDbgIndenter ----

namespace {
class TIndentObject : public TObjetInterfacable, public IIndentInterface {
    VSM_INTERFACES(TObjetInterfacable, IIndentInterface)
public:
    explicit TIndentObject(TDbgIndenter* ALogger) : fLogger(ALogger) {}
    ~TIndentObject() override { fLogger->FermerBloc(); }

private:
    TDbgIndenter* fLogger;
};
} // namespace

IPtr<IIndentInterface> TDbgIndenter::push(const QString& aStr) {
    switch (FIndentStyle) {
    case indArrow:
        ad(FIndentStr + QStringLiteral("--> ") + aStr);
        break;
    case indXML:
        ad(FIndentStr + QStringLiteral("<node name=\"") + aStr + QStringLiteral("\">"));
        break;
    case indYAML:
        ad(FIndentStr + aStr);
        break;
    }
    adln();
    FIndentStr += QStringLiteral("  ");
    FBlockNames.append(aStr);
    return IPtr<IIndentInterface>(Creer<TIndentObject>(this));
}

void TDbgIndenter::FermerBloc() {
    if (FBlockNames.isEmpty())
        return;
    FIndentStr.chop(2);
    const QString nom = FBlockNames.last();
    if (FIndentStyle == indArrow) {
        ad(FIndentStr + QStringLiteral("<-- ") + nom);
        adln();
    } else if (FIndentStyle == indXML) {
        ad(FIndentStr + QStringLiteral("</node> <!-- ") + nom + QStringLiteral(" -->"));
        adln();
    }
    FBlockNames.removeLast();
}

TLogger& TDbgIndenter::log(const QString& aStr) {
    switch (FIndentStyle) {
    case indArrow:
        return ad(FIndentStr + QStringLiteral("*** ") + aStr);
    case indXML:
        ad(FIndentStr + QStringLiteral("<log val=\"") + aStr);
        FDbgStorage->SetLineEnd(QStringLiteral("\"/>"));
        return *this;
    case indYAML:
    default:
        return ad(FIndentStr + QStringLiteral("log : ") + aStr);
    }
}

TLogger& TDbgIndenter::log_(const QString& aStr) { return log(aStr).ad_(); }
TLogger& TDbgIndenter::logln(const QString& aStr) { return log(aStr).adln(); }

IPtr<IIndentInterface> TDbgTagLogger::push(const void* AKey, const QString& aStr) {
    return isTagged(AKey) ? push(aStr) : IPtr<IIndentInterface>();
}
TLogger& TDbgTagLogger::log(const void* AKey, const QString& aStr) {
    return isTagged(AKey) ? log(aStr) : static_cast<TLogger&>(TNilLogger::Instance());
}
TLogger& TDbgTagLogger::log_(const void* AKey, const QString& aStr) {
    return isTagged(AKey) ? log_(aStr) : static_cast<TLogger&>(TNilLogger::Instance());
}
TLogger& TDbgTagLogger::logln(const void* AKey, const QString& aStr) {
    return isTagged(AKey) ? logln(aStr) : static_cast<TLogger&>(TNilLogger::Instance());
}

namespace {
std::unique_ptr<TDebugLogger>& Global() {
    static std::unique_ptr<TDebugLogger> l;
    return l;
}
TCompteurModule gModuleDebugLogger;
void InitialiserDebugLogger() { gModuleDebugLogger.Initialiser(); }
void FinaliserDebugLogger() {
    if (gModuleDebugLogger.Finaliser())
        Global().reset();
}
} // namespace

const TModule ModuleDebugLogger = {"DebugLogger", &InitialiserDebugLogger, &FinaliserDebugLogger};

TDebugLogger& DebugLogger() {
    std::unique_ptr<TDebugLogger>& l = Global();
    if (!l) {
        l = std::make_unique<TDebugLogger>();
        l->IndentYAML();
        l->Silent();
    }
    return *l;
}

} // namespace vsm
