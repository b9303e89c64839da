#pragma once
// Stored forms of grades files before 20 whose records no table keeps: each
// record is turned into the platform's data as soon as it is read. The
// stored table frame only converts the records of a table it inserts into,
// so these forms convert each record themselves once it is read, gather the
// errors of the records and hand them over when the table's reading ends.

#include "core/invocation/SerialisationGenerique.h"
#include "core/meta/SousErreur.h"
#include "model/stored/InstanciateurNet.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"
#include "store/xi/ExceptionsNet.h"

#include <typeindex>

namespace vsm {

template <class TBase>
class TNetSansTable : public TBase {
public:
    using TBase::TBase;
    using TypeMemoire = typename TBase::TypeMemoire;
    using TypeStocke = typename TBase::TypeStocke;

    // One stored record converted; its errors, or its refusal, in AErreur.
    void ConvertirEnregistrement(const TypeStocke& ASource, IPtr<IErreur>& AErreur) {
        AErreur = nullptr;
        TypeMemoire memoire{};
        try {
            this->ConvertirDepuisStockage(&ASource, &memoire, AErreur, false);
        } catch (const EExceptionDeserialisationArticle& e) {
            AErreur = IPtr<IErreur>(Creer<TErreur>(e.Resultat() ? e.Resultat()->Message() : e.Message()));
        }
    }

    void LireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
        FErreursLecture = nullptr;
        FEnLecture = true;
        TBase::LireEnTeteDonnee(AFormatter, AErreur);
    }
    void LireEnregistrement(IFormatter* AFormatter, TConteneurParametre* ATampon) override {
        TBase::LireEnregistrement(AFormatter, ATampon);
        if (!FEnLecture)
            return;
        IPtr<IErreur> e;
        ConvertirEnregistrement(*static_cast<const TypeStocke*>(ATampon->AdresseValeur()), e);
        AjouterSousErreur(e, FErreursLecture, QStringLiteral("LireArticle %1 : Erreur de convertion").arg(this->Nom()));
    }
    void ApresLecture(IPtr<IErreur>& AErreur) override {
        TBase::ApresLecture(AErreur);
        AjouterSousErreur(FErreursLecture, AErreur, QStringLiteral("LireDonnee %1 : Erreur chargement").arg(this->Nom()));
        FErreursLecture = nullptr;
        FEnLecture = false;
    }

private:
    IPtr<IErreur> FErreursLecture;
    bool FEnLecture = false;
};

// The stored form of a table without table class that ANetBase's product
// kind and version call for, declared under the table's section; null when
// its files do not hold the table.
inline TNetXi* DeclarerNetSansTable(const TDescriptionNetTable& ADescription, TNetBase* ANetBase) {
    if (!ANetBase)
        return nullptr;
    const uint8_t produit = ANetBase->GenreProduit();
    const TRegleDispositionNet* regle = RegleDispositionNet(ADescription, produit, ANetBase->GetVersionBase());
    if (!regle || !regle->Fabrique)
        return nullptr;
    return ANetBase->DeclarerTable(regle->Fabrique, std::type_index(typeid(void)),
                                   VersionMinimaleNet(ADescription, produit),
                                   QString::fromUtf16(ADescription.Section));
}

} // namespace vsm
