#pragma once
// What a school base holds before its first class: the principal letterhead,
// the principal establishment and the standard transcript template, which a
// new class points to.

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MaquetteReleve.h"

namespace vsm::essai {

inline void PreparerClasses(TBaseXiAmb& ABase) {
    auto& entetes = ABase.Xi<TXiEntete>();
    TypeEnteteCP entete;
    entetes.InitialiserArticle(entete);
    entete.Libelle = QStringLiteral("Principal");
    entete.OrigineCreation = OCE_Pre_Principal;
    entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));

    TypeEtablissement etablissement;
    etablissement.Nom = QStringLiteral("Collège Jean Moulin");
    const uint32_t numeroEtablissement = ABase.Xi<TXiEtablissement>().Creer(etablissement);
    auto& etablissementsBase = ABase.Xi<TXiEtablissementBase>();
    TypeEtablissementBase eb;
    etablissementsBase.InitialiserArticle(eb);
    eb.Rang = Et_Principal;
    eb.NumeroEtablissement = numeroEtablissement;
    etablissementsBase.Creer(eb);

    auto& maquettes = ABase.Xi<TXiMaquetteReleve>();
    TypeMaquetteReleve m;
    maquettes.InitialiserArticle(m);
    m.Libelle = TXiMaquetteReleve::LibelleMaquetteStandard();
    m.OrigineCreation = OCMR_Pre_Standard;
    maquettes.SetNumeroMaquetteStandard(maquettes.Creer(m));
}

} // namespace vsm::essai
