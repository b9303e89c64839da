#include "model/tables/TableAmb_RelationInspecteurDiscipline.h"

#include "model/tables/TableAmb_Discipline.h"

namespace vsm {

namespace {

TypeRelationInspecteurDiscipline Cle(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline) {
    TypeRelationInspecteurDiscipline cle{};
    cle.NumeroInspecteur = ANumeroInspecteur;
    cle.NumeroDiscipline = ANumeroDiscipline;
    return cle;
}

} // namespace

uint32_t TXiRelationInspecteurDiscipline::GetNumero(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline) {
    return FIndexInspecteurDiscipline->ChercherPremier(Cle(ANumeroInspecteur, ANumeroDiscipline));
}

TCardinalDynArray TXiRelationInspecteurDiscipline::ListerParInspecteur(uint32_t ANumeroInspecteur) {
    return FIndexInspecteurDiscipline->ChercherNumeros(Cle(ANumeroInspecteur, 0), 1);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::ListerParDiscipline(uint32_t ANumeroDiscipline) {
    return FIndexDisciplineInspecteur->ChercherNumeros(Cle(0, ANumeroDiscipline), 1);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::ListerDisciplinesDInspecteur(uint32_t ANumeroInspecteur) {
    const TCardinalDynArray relations = ListerParInspecteur(ANumeroInspecteur);
    TCardinalDynArray disciplines(int32_t(relations.size()));
    for (int32_t i = 0; i < relations.Length(); ++i) {
        const TypeRelationInspecteurDiscipline* r = Contenu(relations[i]);
        disciplines[i] = r ? r->NumeroDiscipline : 0;
    }
    return disciplines;
}

QString TXiRelationInspecteurDiscipline::GetLibellesDisciplines(uint32_t ANumeroInspecteur,
                                                                const QString& ASeparateur) {
    QString libelles;
    bool premier = true;
    for (uint32_t d : ListerDisciplinesDInspecteur(ANumeroInspecteur)) {
        if (!premier)
            libelles += ASeparateur;
        premier = false;
        if (FXiDiscipline)
            libelles += FXiDiscipline->GetLibelleOuNom(d);
    }
    return libelles;
}

} // namespace vsm
