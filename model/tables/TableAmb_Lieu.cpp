#include "model/tables/TableAmb_Lieu.h"

#include "core/journal/DebugLogger.h"
#include "model/tables/decl/Lieux.h"
#include "platform/rtl/Exceptions.h"
#include "store/xi/BaseXi.h"

namespace vsm {

uint32_t TXiLieu::VilleDeLieu(uint32_t AIdentLieu, TBaseXi* ABase, uint32_t& ANumeroPays) {
    TypeLieu lieu;
    const uint32_t numero = AIdentLieu ? NumeroDIdent(AIdentLieu) : 0;
    if (numero == 0 || !LireArticleSiExiste(numero, lieu))
        return 0;
    ANumeroPays = lieu.NumeroPays;
    const auto connue = FVillesDeLieux.constFind(numero);
    if (connue != FVillesDeLieux.constEnd())
        return *connue;
    uint32_t ville = 0;
    if (auto* villes = ABase ? ABase->GetTableDeClasse<TXiVille>() : nullptr) {
        ville = villes->GetNumeroParLibelleEtDepartement(lieu.Libelle, lieu.NumeroDepartement);
        if (ville == 0) {
            TypeVille v;
            villes->InitialiserArticle(v);
            v.Libelle = lieu.Libelle;
            v.NumeroDepartement = lieu.NumeroDepartement;
            try {
                ville = villes->Creer(v);
            } catch (const Exception& e) {
                // No town for this place: whoever named it keeps none.
                DebugLogger().logln(QStringLiteral("Lieu %1 : ville %2 non créée : %3")
                                        .arg(AIdentLieu)
                                        .arg(lieu.Libelle, e.Message()));
                ville = 0;
            }
        }
    }
    // Kept even when 0, so that a refused creation is not tried again.
    FVillesDeLieux.insert(numero, ville);
    return ville;
}

} // namespace vsm
