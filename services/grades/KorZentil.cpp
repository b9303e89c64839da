#include "services/grades/KorZentil.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace UCN = UtilitairesCalculNote;

namespace {

TypeGenreZentil GGenreZentil = SansZentil;

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

// The four running sums of a teacher, added over one or more rows.
struct TSommes {
    uint32_t Moyennes = 0, EcartsSup = 0, EcartsInf = 0, Coefficients = 0;

    void Ajouter(const TypeRelationProfMetaMatiere& ARelation) {
        Moyennes = UCN::AjouterNotesLongues(Moyennes, ARelation.Moyennes);
        EcartsSup = UCN::AjouterNotesLongues(EcartsSup, ARelation.EcartsSup);
        EcartsInf = UCN::AjouterNotesLongues(EcartsInf, ARelation.EcartsInf);
        Coefficients = UCN::AjouterNotesLongues(Coefficients, ARelation.Coefficients);
    }
};

// A distribution: mean and mean deviations above and below it.
struct TRepartition {
    uint16_t Moyenne = 0, EcartSup = 0, EcartInf = 0;
};

uint16_t Etroite(uint32_t ANote) { return ANote > UCN::NotePasDeMoyenne ? UCN::NotePasDeMoyenne : uint16_t(ANote); }

TRepartition RepartitionDe(const TSommes& ASommes) {
    return {Etroite(UCN::DiviserNotes(ASommes.Moyennes, ASommes.Coefficients)),
            Etroite(UCN::DiviserNotes(ASommes.EcartsSup, ASommes.Coefficients)),
            Etroite(UCN::DiviserNotes(ASommes.EcartsInf, ASommes.Coefficients))};
}

// A deviation scaled by ANouveau / AAncien; 0 when AAncien is 0.
uint16_t EcartProportionnel(uint16_t AEcart, uint16_t ANouveau, uint16_t AAncien) {
    if (AAncien == 0)
        return 0;
    return Etroite(UCN::DiviserNotes(UCN::MultiplierNotes(AEcart, ANouveau), AAncien));
}

// Restores the statistics cursor on every way out.
class TCurseurStatistiques {
public:
    explicit TCurseurStatistiques(TXiRelationProfMetaMatiere& ATable)
        : FCurseur(ATable.GestionCourant()), FAvant(FCurseur ? FCurseur->Numero() : 0) {}
    ~TCurseurStatistiques() {
        if (FCurseur)
            FCurseur->Acceder(FAvant);
    }
    void Placer(uint32_t ANumero) {
        if (FCurseur)
            FCurseur->Acceder(ANumero);
    }
    void Restaurer() { Placer(FAvant); }

private:
    TGestionCourant_* FCurseur;
    uint32_t FAvant;
};

} // namespace

TypeGenreZentil GenreZentil() { return GGenreZentil; }
void SetGenreZentil(TypeGenreZentil AGenre) { GGenreZentil = AGenre; }

uint16_t TransposerNote(uint16_t ANote, uint16_t AMoyenne, uint16_t AEcartSup, uint16_t AEcartInf,
                        uint16_t ANouvelleMoyenne, uint16_t ANouvelEcartSup, uint16_t ANouvelEcartInf,
                        uint16_t ABareme) {
    if (ANote == AMoyenne)
        return ANouvelleMoyenne;
    const uint16_t ecart = UCN::EcartNotes(ANote, AMoyenne);
    if (ANote > AMoyenne) {
        if (AEcartSup == 0)
            return ANouvelleMoyenne;
        const uint32_t hausse = UCN::DiviserNotes(UCN::MultiplierNotes(ecart, ANouvelEcartSup), AEcartSup);
        return Etroite(std::min<uint32_t>(UCN::AjouterNotesLongues(ANouvelleMoyenne, hausse), ABareme));
    }
    if (AEcartInf == 0)
        return ANouvelleMoyenne;
    const uint32_t baisse = UCN::DiviserNotes(UCN::MultiplierNotes(ecart, ANouvelEcartInf), AEcartInf);
    return baisse >= ANouvelleMoyenne ? 0 : UCN::EcartNotes(ANouvelleMoyenne, uint16_t(baisse));
}

bool ParcourirProfesseursMetaMatiere(uint16_t ANote, TRappelZentil ARappel, void* AData) {
    const TypeGenreZentil genre = GGenreZentil;
    if (genre == SansZentil || !UCN::EstNoteNumerique(ANote))
        return false;
    TBaseXiAmb& base = Base();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    const uint32_t numeroDevoir = devoirs.GestionCourant() ? devoirs.GestionCourant()->Numero() : 0;
    const TypeDevoir* devoir = numeroDevoir ? devoirs.Contenu(numeroDevoir) : nullptr;
    // An assessment without an average has no distribution to carry.
    if (!devoir || !UCN::EstNoteNumerique(devoir->Moyenne))
        return false;
    const TypeDevoir d = *devoir;

    TXiRelationProfMetaMatiere& stats = base.Xi<TXiRelationProfMetaMatiere>();
    TCurseurStatistiques curseur(stats);

    uint32_t service = 0;
    const uint32_t propre =
        base.Requetes<TRequetesServiceNotation>().GetRelationProfMetaMatiereDuDevoir(numeroDevoir, service);
    // No row yet means the teacher has no graded assessment in the subject
    // group: there is no own distribution to compare.
    if (propre == 0)
        return false;
    const TypeRelationProfMetaMatiere ligne = *stats.Contenu(propre);

    TCardinalDynArray lignes;
    stats.ListerRelationsDeMetaMatiere(ligne.NumeroMetaMatiere, lignes);
    auto retenue = [&](const TypeRelationProfMetaMatiere& r) {
        return genre == SurLEtablissement || r.NumeroNiveau == ligne.NumeroNiveau;
    };

    TSommes sommesPropres;
    if (genre == SurUnNiveau)
        sommesPropres.Ajouter(ligne);
    else
        for (uint32_t n : lignes)
            if (const TypeRelationProfMetaMatiere* r = stats.Contenu(n);
                r && r->NumeroProfesseur == ligne.NumeroProfesseur)
                sommesPropres.Ajouter(*r);
    if (sommesPropres.Coefficients == 0)
        return false;
    const TRepartition propreRep = RepartitionDe(sommesPropres);
    const uint16_t bareme = base.Requetes<TRequetesCalculMoyenne>().Bareme();

    auto transmettre = [&](const TSommes& ASommes, uint32_t ADerniere) {
        const TRepartition autre = RepartitionDe(ASommes);
        const uint16_t moyenne = TransposerNote(d.Moyenne, propreRep.Moyenne, propreRep.EcartSup, propreRep.EcartInf,
                                                autre.Moyenne, autre.EcartSup, autre.EcartInf, bareme);
        const uint16_t sup = EcartProportionnel(d.EcartSup, autre.EcartSup, propreRep.EcartSup);
        const uint16_t inf = EcartProportionnel(d.EcartInf, autre.EcartInf, propreRep.EcartInf);
        const uint16_t note = TransposerNote(ANote, d.Moyenne, d.EcartSup, d.EcartInf, moyenne, sup, inf, bareme);
        curseur.Placer(ADerniere);
        const bool arret = ARappel(&base, note, AData);
        curseur.Restaurer();
        return arret;
    };

    // The rows come by teacher, then level: consecutive rows of one teacher
    // make one group.
    TSommes groupe;
    uint32_t professeur = 0, derniere = 0;
    for (uint32_t n : lignes) {
        const TypeRelationProfMetaMatiere* r = stats.Contenu(n);
        if (!r || !retenue(*r) || r->Coefficients == 0 || r->NumeroProfesseur == ligne.NumeroProfesseur)
            continue;
        if (derniere != 0 && r->NumeroProfesseur != professeur) {
            if (transmettre(groupe, derniere))
                return true;
            groupe = {};
        }
        groupe.Ajouter(*r);
        professeur = r->NumeroProfesseur;
        derniere = n;
    }
    return derniere != 0 && transmettre(groupe, derniere);
}

namespace {

struct TCumulZentil {
    uint32_t Somme = 0;
    uint16_t Nombre = 1;
};

bool CumulerNote(TBaseXiAmb*, uint16_t ANote, void* AData) {
    auto* cumul = static_cast<TCumulZentil*>(AData);
    cumul->Somme = UCN::AjouterNotesLongues(cumul->Somme, ANote);
    ++cumul->Nombre;
    return false;
}

} // namespace

uint16_t NoteZentil(uint16_t ANote) {
    if (!UCN::EstNoteNumerique(ANote))
        return ANote;
    TCumulZentil cumul;
    ParcourirProfesseursMetaMatiere(ANote, CumulerNote, &cumul);
    const uint16_t autres = cumul.Nombre - 1;
    if (autres == 0)
        return ANote;
    if (autres >= 5)
        return Etroite(UCN::DiviserNoteLongueParEntier(UCN::AjouterNotesLongues(cumul.Somme, ANote), cumul.Nombre));
    // With few other teachers the own grade weighs more: 2.00 for one, down
    // to 1.25 for four.
    const double poids = (10.0 - cumul.Nombre) / 4.0;
    const uint32_t propre = UCN::MultiplierNotes(ANote, UCN::ReelEnNote(poids));
    return Etroite(UCN::DiviserNotes(UCN::AjouterNotesLongues(cumul.Somme, propre), UCN::ReelEnNote(autres + poids)));
}

uint16_t EcartSignificatif(uint16_t A, uint16_t B) {
    if (!UCN::EstNoteNumerique(A) || !UCN::EstNoteNumerique(B))
        return 0;
    const uint32_t quadruple = UCN::PartieEntiereLongue(UCN::MultiplierNoteLongueParEntier(UCN::EcartNotes(A, B), 4));
    const TParametresNotation& parametres = Base().ParametresNotation();
    if (B >= A)
        return quadruple >= parametres.EcartZentilHaut() ? 255 : 0;
    return quadruple >= parametres.EcartZentilBas() ? 0x8000 : 0;
}

} // namespace vsm
