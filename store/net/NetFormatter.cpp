#include "store/net/NetFormatter.h"

#include "core/meta/EncodageChaines.h"
#include "core/system/FluxFichier.h"
#include "store/net/FichierNetBase.h"

#include <QtCore/QFileInfo>

namespace vsm {

namespace {

TBinaryFormatter* FormatterDuFichier(IFichierNetBase* AFichier) {
    TFichierReseau* f = AFichier ? AFichier->GetFichierReseau() : nullptr;
    if (!f)
        throw EInvalidOperation(QStringLiteral("Aucun fichier ouvert"));
    return f->Formatter();
}

const TEncodageChaines* EncodageDeClasse(const TClasseNetFormatter* AClasse) {
    return AClasse && AClasse->EncodageParDefaut ? AClasse->EncodageParDefaut(AClasse) : EncodageUTF8();
}

} // namespace

TNetFormatter::TNetFormatter(const TClasseNetFormatter* AClasse, IFichierNetBase* AFichier)
    : TBinaryFormatter(EncodageDeClasse(AClasse), true, FormatterDuFichier(AFichier)->Flux(), false), FClasse(AClasse),
      FFichier(AFichier) {
    FormatterDuFichier(AFichier)->SetEncodage(EncodageDeClasse(AClasse));
}

TNetFormatter::TNetFormatter(const TClasseNetFormatter* AClasse, IBinaryFormatter* AFormatter)
    : TBinaryFormatter(AFormatter->GetEncodage(), true, AFormatter->Flux(), false), FClasse(AClasse) {}

TNetFormatter::~TNetFormatter() = default;

void TNetFormatter::LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) {
    ADonnee = nullptr;
    AErreur = nullptr;
}

void TNetFormatter::LireCommande(IPtr<IInterface>& ACommande, IPtr<IErreur>& AErreur) {
    ACommande = nullptr;
    AErreur = nullptr;
}

const TEncodageChaines* TNetFormatter::EncodageDefaut(const TClasseNetFormatter*) { return EncodageUTF8(); }

// --- TListeNetFormatterClass

TListeNetFormatterClass::TListeNetFormatterClass(const TClasseNetFormatter* AClasseCourante,
                                                 std::vector<const TClasseNetFormatter*> ACandidats)
    : FClasseCourante(AClasseCourante), FCandidats(std::move(ACandidats)) {}

const TClasseNetFormatter* TListeNetFormatterClass::ClassePourFichier(IFichierNetBase* AFichier) {
    if (!AFichier || !AFichier->GetFichierReseau())
        return nullptr;
    return ClassePourFormatter(AFichier->GetFichierReseau()->Formatter(), AFichier->GetExtension());
}

const TClasseNetFormatter* TListeNetFormatterClass::ClassePourFormatter(IBinaryFormatter* AFormatter,
                                                                        const QString& AExtension) {
    if (!AFormatter)
        return nullptr;
    uint16_t signature = 0;
    TFlux* flux = AFormatter->Flux();
    if (flux->Size() >= 2) {
        const int64_t position = flux->Position();
        flux->SetPosition(0);
        uint8_t octets[2] = {0, 0};
        if (flux->Read(octets, 2) == 2)
            signature = uint16_t(octets[0] | octets[1] << 8);
        flux->SetPosition(position);
    }
    for (const TClasseNetFormatter* c : FCandidats)
        if (c && c->SaitLire && c->SaitLire(c, signature, AExtension, AFormatter))
            return c;
    return nullptr;
}

int32_t TListeNetFormatterClass::LireVersionFormatter(IBinaryFormatter* AFormatter, const QString& AExtension,
                                                      const TClasseNetFormatter*& AClasse, TypeVersion& AVersion,
                                                      uint8_t& AGenreProduit) {
    AVersion = TypeVersion();
    AClasse = ClassePourFormatter(AFormatter, AExtension);
    if (!AClasse)
        return -1;
    const int64_t position = AFormatter->Flux()->Position();
    TNetFormatter* f = nullptr;
    try {
        f = AClasse->CreerSurFormatter(AClasse, AFormatter);
        IPtr<IInterface> garde(f->Interface());
        const int32_t r = f->LireVersion(AVersion, AGenreProduit);
        AFormatter->Flux()->SetPosition(position);
        return r;
    } catch (...) {
        AFormatter->Flux()->SetPosition(position);
        throw;
    }
}

int32_t TListeNetFormatterClass::LireVersionFichier(const QString& ANomFichier, const TClasseNetFormatter*& AClasse,
                                                    TypeVersion& AVersion, uint8_t& AGenreProduit) {
    AVersion = TypeVersion();
    AClasse = nullptr;
    if (!QFileInfo(ANomFichier).isFile())
        return -3;
    try {
        auto* flux = new TFluxFichier(ANomFichier, win::fmOpenRead | win::fmShareDenyNone);
        IPtr<IInterface> formatter(Creer<TBinaryFormatter>(EncodageUTF8(), true, flux, true)->Interface());
        return LireVersionFormatter(Supports<IBinaryFormatter>(formatter).get(), ExtensionDe(ANomFichier), AClasse,
                                    AVersion, AGenreProduit);
    } catch (const std::exception&) {
        return -2;
    }
}

QString TListeNetFormatterClass::ExtensionDe(const QString& ANomFichier) {
    for (qsizetype i = ANomFichier.size() - 1; i >= 0; --i) {
        const QChar c = ANomFichier[i];
        if (c == u'.')
            return ANomFichier.mid(i);
        if (c == u'\\' || c == u'/' || c == u':')
            break;
    }
    return QString();
}

} // namespace vsm
