#include "model/stored/NetTableAmb_Cours.h"

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_RelationCours.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "store/xi/BaseXi.h"

namespace vsm {

namespace {

TXiCours* TableCours(TBaseXi* ABase) { return static_cast<TXiCours*>(TableNetDansBase<TXiCours>(ABase)); }

} // namespace

TypeStatutCours StatutCoursDepuisAncien(uint8_t AAncienStatut) {
    switch (TypeOldStatutCours(AAncienStatut)) {
    case TypeOldStatutCours::CoursAnnule:
        return TypeStatutCours::EnseignementAnnule;
    case TypeOldStatutCours::CoursRemplacement:
        return TypeStatutCours::EnseignementRemplacement;
    case TypeOldStatutCours::CoursPermanence:
        return TypeStatutCours::EnseignementPermanence;
    default:
        return TypeStatutCours::EnseignementNormal;
    }
}

uint32_t PereAttenduDuCours(TBaseXi* ABase, uint32_t ANumero, const TypeCours& ACours) {
    if (ACours.Parente != TypeParenteCours::CoursFils)
        return ANumero;
    auto* relations = static_cast<TXiRelationCours*>(TableNetDansBase<TXiRelationCours>(ABase));
    return relations ? relations->GetCoursPere(ANumero) : ANumero;
}

void CompleterCoursLu(const TNetXi& ANet, const char16_t* AClasseNet, uint32_t ANumero, IPtr<IErreur>& AErreur) {
    TXiCours* cours = TableCours(ANet.BaseXi());
    TypeCours c;
    if (!cours || !cours->LireArticleSiExiste(ANumero, c))
        return;
    try {
        const uint32_t pere = PereAttenduDuCours(ANet.BaseXi(), ANumero, c);
        const bool changer = c.Parente == TypeParenteCours::CoursFils
                                 ? pere != ANumero && pere != c.NumeroCoursPere
                                 : c.NumeroCoursPere != ANumero;
        if (changer) {
            c.NumeroCoursPere = pere;
            cours->Modifier(ANumero, c);
        }
        cours->MajIdentifiantCoursMax(c.IdentifiantCours);
    } catch (const Exception& e) {
        AjouterErreurLecture(ANet, AClasseNet, e.Message(), AErreur);
    }
}

// --- Current layout

void TNetCours::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                      void* AEnregistrement) {
    TNetCours_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    CompleterCoursLu(*this, u"TNetCours", ANumero, AErreur);
}

void TNetCours::ApresChangement(int32_t AGenre, uint32_t ANumero) {
    if (AGenre != GenreArticleSuppression) {
        TXiCours* cours = TableCours(BaseXi());
        TypeCours c;
        if (cours && cours->LireArticleSiExiste(ANumero, c)) {
            cours->MajIdentifiantCoursMax(c.IdentifiantCours);
            if (c.NumeroCoursPere == 0) {
                c.NumeroCoursPere = PereAttenduDuCours(BaseXi(), ANumero, c);
                cours->Modifier(ANumero, c);
            }
        }
    }
    TNetCours_Base::ApresChangement(AGenre, ANumero);
}

// --- Older layouts

void TNetCoursAmbAvant23_0_0::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                                    void* AEnregistrement) {
    TNetCoursAmbAvant23_0_0_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    CompleterCoursLu(*this, u"TNetCoursAmbAvant23_0_0", ANumero, AErreur);
}

void TNetCoursTEVAvantAmberon::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                                     void* AEnregistrement) {
    TNetCoursTEVAvantAmberon_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    CompleterCoursLu(*this, u"TNetCoursTEVAvantAmberon", ANumero, AErreur);
}

void TNetCoursKORAvant20_0_0::LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    if (TBaseXi* base = BaseXi()) {
        for (TXiClientServeur_* table :
             {TableNetDansBase<TXiAlternance>(base), TableNetDansBase<TXiSite>(base), TableNetDansBase<TXiSalle>(base),
              TableNetDansBase<TXiPonderation>(base), TableNetDansBase<TXiModalite>(base)})
            if (table)
                base->CreerArticlesInitiaux(table->ClasseTable(), false);
    }
    TNetCoursKORAvant20_0_0_Base::LireContenuDonnee(AFormatter, AErreur);
}

void TNetCoursKORAvant20_0_0::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                                    void* AEnregistrement) {
    TNetCoursKORAvant20_0_0_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    CompleterCoursLu(*this, u"TNetCoursKORAvant20_0_0", ANumero, AErreur);
}

void TNetCoursKORAvant20_0_0::CompleterLecture(const TypeNetCoursKORAvant20_0_0& ASource, TypeCours& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    ADestination.StatutCours = StatutCoursDepuisAncien(ASource.StatutCours);
    ADestination.DomainePotentiel = ASource.DomaineCours;
}

} // namespace vsm
