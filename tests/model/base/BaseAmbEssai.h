#pragma once
// A constructed school base with the built-in articles every course points
// to: the default subject and weighting, the empty rhythm, the general
// teaching modality.

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_Ponderation.h"

namespace vsm::essai {

class TBaseAmbEssai {
public:
    TBaseAmbEssai() : FBase(0) {
        FBase.Construire();
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        Matieres().SetNumeroMatiereParDefaut(Matieres().Creer(m));
        TypePonderation p;
        p.Numerateur = 1;
        p.Denominateur = 1;
        FBase.Xi<TXiPonderation>().SetNumeroPonderationParDefaut(FBase.Xi<TXiPonderation>().Creer(p));
        TypeAlternance a;
        Alternances().InitialiserArticle(a);
        a.OrigineCreation = OCA_Vide;
        a.Code = QStringLiteral("vide");
        FAlternanceVide = Alternances().Creer(a);
        Alternances().SetNumeroParOrigine(OCA_Vide, FAlternanceVide);
        TypeModalite mo;
        mo.OrigineCreation = OCMod_Pre_CG;
        mo.Code = QStringLiteral("CG");
        FBase.Xi<TXiModalite>().SetNumeroModaliteCoursGeneral(FBase.Xi<TXiModalite>().Creer(mo));
    }

    TXiCours& Cours() { return FBase.Xi<TXiCours>(); }
    TXiMatiere& Matieres() { return FBase.Xi<TXiMatiere>(); }
    TXiAlternance& Alternances() { return FBase.Xi<TXiAlternance>(); }

    TypeCours NouveauCours() {
        TypeCours c;
        Cours().InitialiserArticle(c);
        return c;
    }

    TBaseXiKor FBase;
    uint32_t FAlternanceVide = 0;
};

} // namespace vsm::essai
