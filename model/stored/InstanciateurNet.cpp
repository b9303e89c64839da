#include "model/stored/InstanciateurNet.h"

#include "model/base/BaseXiAmb.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

#include <algorithm>

namespace vsm {

namespace {

TypeVersion Version(std::span<const uint8_t> ANumeros) {
    return TypeVersion(std::vector<uint8_t>(ANumeros.begin(), ANumeros.end()), QString());
}

} // namespace

std::vector<uint8_t> VersionMinimaleNet(const TDescriptionNetTable& ADescription, uint8_t AProduit) {
    for (const TMinimumNet& m : ADescription.Minimums)
        if (m.Produit == AProduit)
            return std::vector<uint8_t>(m.Version.begin(), m.Version.end());
    return {};
}

const TRegleDispositionNet* RegleDispositionNet(const TDescriptionNetTable& ADescription, uint8_t AProduit,
                                                const TypeVersion& AVersion) {
    for (const TRegleDispositionNet& r : ADescription.Regles) {
        const bool produit =
            r.Produits.empty() || std::find(r.Produits.begin(), r.Produits.end(), AProduit) != r.Produits.end();
        if (produit && TypeVersion(AVersion.Numeros, QString()) < Version(r.Avant))
            return &r;
    }
    return nullptr;
}

TNetXi* InstancierNetTable(const TDescriptionNetTable& ADescription, TNetBase* ANetBase) {
    if (!ANetBase)
        return nullptr;
    const uint8_t produit = ANetBase->GenreProduit();
    const TypeVersion version = ANetBase->GetVersionBase();
    const std::vector<uint8_t> minimum = VersionMinimaleNet(ADescription, produit);
    const TRegleDispositionNet* regle = RegleDispositionNet(ADescription, produit, version);
    const TFabriqueNetXi fabrique = regle ? regle->Fabrique : ADescription.Courante;

    TXiClientServeur_* table = ADescription.TableDansBase(ANetBase->BaseXi());
    TNetXi* net = nullptr;
    if (table) {
        TNetBase::TConstructeurNetXi constructeur;
        if (fabrique)
            constructeur = fabrique;
        net = ANetBase->DeclarerTable(constructeur, table->ClasseTable(), minimum,
                                      QString::fromUtf16(ADescription.Section));
    }
    if (ADescription.CreerGestionnaire && table)
        if (auto* base = dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi()))
            base->DeclarerGestionnaireArticlesInitiaux(
                table->ClasseTable(), IPtr<IGestionnaireArticlesInitiaux>(ADescription.CreerGestionnaire(base)));
    return net;
}

} // namespace vsm
