#pragma once
// A school base over the school year 1 September 2025 - 30 June 2026 with the
// teaching-structure services on its proxy list and real nested base
// transactions: two classes and the built-in class, a class part of the
// first class, the standard report-card template, and students, one of whom
// arrived late and left during the year.

#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "services/structure/CreationServicesStructure.h"
#include "services/structure/IServiceRelationPeriodeNotationClasse.h"
#include "services/structure/IServiceRelationRessourceEleveAmb.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <vector>

namespace vsm::essai {

inline std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

class TBaseServicesStructure : public TBaseAmbEssai {
public:
    TBaseServicesStructure() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30));
        CreerServicesStructure(&FProxies, &FBase, nullptr);
        FServiceRelations = FProxies.Service<IServiceRelationRessourceEleveAmb>();
        FServicePeriodes = FProxies.Service<IServiceRelationPeriodeNotationClasse>();

        FClasseVide = FArticles.Classe(QStringLiteral("<vide>"));
        Classes().SetNumeroClasseVide(FClasseVide);
        FClasse = FArticles.Classe(QStringLiteral("6A"));
        FAutreClasse = FArticles.Classe(QStringLiteral("6B"));
        FPartie = Partie(FClasse, "Groupe 1");

        TypeBulletin b;
        Bulletins().InitialiserArticle(b);
        b.Nom = TXiBulletin::NomStandard();
        FBulletinStandard = Bulletins().Creer(b);
        Bulletins().SetNumeroBulletinStandard(FBulletinStandard);
        b.Nom = QStringLiteral("Modèle du conseil");
        FAutreBulletin = Bulletins().Creer(b);

        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FAutreEleve = FArticles.Eleve(QStringLiteral("Durand"));
        FEleveParti = FArticles.Eleve(QStringLiteral("Petit"));
        TypeEleve e;
        Eleves().LireArticle(FEleveParti, e);
        e.DateEntreeEtablissement = J(9, 15);
        e.DateSortieEtablissement = J(3, 15);
        Eleves().Modifier(FEleveParti, e);
    }

    uint32_t Partie(uint32_t AClasse, const char* ANom) {
        TypePartition p;
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroClasse = AClasse;
        TypePartieDeClasse k;
        FBase.Xi<TXiPartieDeClasse>().InitialiserArticle(k);
        k.Nom = QString::fromUtf8(ANom);
        k.NumeroClasse = AClasse;
        k.NumeroPartition = FBase.Xi<TXiPartition>().Creer(p);
        return FBase.Xi<TXiPartieDeClasse>().Creer(k);
    }
    // A stay written straight into the table.
    uint32_t Sejour(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        return Relations().Creer(r);
    }
    const TypeRelationRessourceEleve& Relation(uint32_t ANumero) { return *Relations().Contenu(ANumero); }
    // The student's stays of a kind in a resource as (start, end), by end.
    std::vector<std::pair<TDateTime, TDateTime>> Sejours(uint32_t AEleve, TypeGenreRessource AGenre,
                                                         uint32_t ARessource) {
        std::vector<std::pair<TDateTime, TDateTime>> r;
        for (const uint32_t n : Relations().GetNumerosRelationsEleveRessource(AEleve, AGenre, ARessource))
            r.emplace_back(Relation(n).DateDebut, Relation(n).DateFin);
        return r;
    }

    TXiClasse& Classes() { return FBase.Xi<TXiClasse>(); }
    TXiEleve& Eleves() { return FBase.Xi<TXiEleve>(); }
    TXiBulletin& Bulletins() { return FBase.Xi<TXiBulletin>(); }
    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    TXiRelationRessourceEleve& Relations() { return FBase.Xi<TXiRelationRessourceEleve>(); }
    TXiRelationPeriodeNotationClasse& RelationsPeriodes() { return FBase.Xi<TXiRelationPeriodeNotationClasse>(); }

    TProprietaireNotes FProprietaire{&FBase};
    TListeProxiesServicesInvocables FProxies;
    TArticlesMinimaux FArticles;
    IPtr<IServiceRelationRessourceEleveAmb> FServiceRelations;
    IPtr<IServiceRelationPeriodeNotationClasse> FServicePeriodes;
    uint32_t FClasseVide = 0, FClasse = 0, FAutreClasse = 0, FPartie = 0;
    uint32_t FBulletinStandard = 0, FAutreBulletin = 0;
    uint32_t FEleve = 0, FAutreEleve = 0, FEleveParti = 0;
};

} // namespace vsm::essai
