#pragma once
// Two small bases to compare: sectors; services whose parent is another
// service of the same table (and which belong to a sector); people, found by
// their unique name, who refer to a sector by ident and to a service by
// number. A fourth table is added on request, to give the bases different
// table counts.

#include "core/meta/Resultat.h"
#include "core/meta/TypeInfo.h"
#include "store/xi/BaseXi.h"
#include "store/xi/XiClientServeur.h"
#include "tests/store/MessagesResultat.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>

namespace vsm::essai_comparaison {

using essai::Messages;

struct TSecteur {
    uint32_t ident = 0;
    int32_t Code = 0;
    QString Libelle;
};
inline constexpr TChampType ChampsSecteur[] = {{"ident", int32_t(offsetof(TSecteur, ident)), &TypeInfoCardinal},
                                               {"Code", int32_t(offsetof(TSecteur, Code)), &TypeInfoInteger},
                                               {"Libelle", int32_t(offsetof(TSecteur, Libelle)), &TypeInfoString}};
inline constexpr TTypeInfo TypeInfoSecteur{
    .Kind = tkRecord, .Nom = "TSecteur", .Taille = int32_t(sizeof(TSecteur)), .Champs = ChampsSecteur};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TSecteur*) { return &TypeInfoSecteur; }

struct TService {
    uint32_t ident = 0;
    QString Nom;
    uint32_t Parent = 0;  // a service of the same table, 0 allowed
    uint32_t Secteur = 0; // by number, 0 allowed
};
inline constexpr TChampType ChampsService[] = {{"ident", int32_t(offsetof(TService, ident)), &TypeInfoCardinal},
                                               {"Nom", int32_t(offsetof(TService, Nom)), &TypeInfoString},
                                               {"Parent", int32_t(offsetof(TService, Parent)), &TypeInfoCardinal},
                                               {"Secteur", int32_t(offsetof(TService, Secteur)), &TypeInfoCardinal}};
inline constexpr TTypeInfo TypeInfoService{
    .Kind = tkRecord, .Nom = "TService", .Taille = int32_t(sizeof(TService)), .Champs = ChampsService};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TService*) { return &TypeInfoService; }

struct TPersonne {
    uint32_t ident = 0;
    QString Nom;
    int32_t Age = 0;
    uint32_t IdentSecteur = 0; // by ident, 0 allowed
    uint32_t Service = 0;      // by number, 0 allowed
    int32_t Ordre = 0;
};
inline constexpr TChampType ChampsPersonne[] = {
    {"ident", int32_t(offsetof(TPersonne, ident)), &TypeInfoCardinal},
    {"Nom", int32_t(offsetof(TPersonne, Nom)), &TypeInfoString},
    {"Age", int32_t(offsetof(TPersonne, Age)), &TypeInfoInteger},
    {"IdentSecteur", int32_t(offsetof(TPersonne, IdentSecteur)), &TypeInfoCardinal},
    {"Service", int32_t(offsetof(TPersonne, Service)), &TypeInfoCardinal},
    {"Ordre", int32_t(offsetof(TPersonne, Ordre)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoPersonne{
    .Kind = tkRecord, .Nom = "TPersonne", .Taille = int32_t(sizeof(TPersonne)), .Champs = ChampsPersonne};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TPersonne*) { return &TypeInfoPersonne; }

struct TRemarque {
    uint32_t ident = 0;
    int32_t Valeur = 0;
};
inline constexpr TChampType ChampsRemarque[] = {{"ident", int32_t(offsetof(TRemarque, ident)), &TypeInfoCardinal},
                                                {"Valeur", int32_t(offsetof(TRemarque, Valeur)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoRemarque{
    .Kind = tkRecord, .Nom = "TRemarque", .Taille = int32_t(sizeof(TRemarque)), .Champs = ChampsRemarque};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TRemarque*) { return &TypeInfoRemarque; }

class TXiSecteur : public TXiClientServeur<TSecteur> {};

class TXiService : public TXiClientServeur<TService> {
public:
    explicit TXiService(TXiSecteur* ASecteurs) : FSecteurs(ASecteurs) {}
    void DeclarerReferences() override {
        DeclarerReference(QStringLiteral("Parent"), this, true);
        DeclarerReference(QStringLiteral("Secteur"), FSecteurs, true);
    }

private:
    TXiSecteur* FSecteurs;
};

class TXiPersonne : public TXiClientServeur<TPersonne> {
public:
    TXiPersonne(TXiSecteur* ASecteurs, TXiService* AServices) : FSecteurs(ASecteurs), FServices(AServices) {
        CreerIndex(true, {QStringLiteral("Nom")});
    }
    void DeclarerReferences() override {
        DeclarerReferenceParIdent(QStringLiteral("IdentSecteur"), FSecteurs, true);
        DeclarerReference(QStringLiteral("Service"), FServices, true);
    }

private:
    TXiSecteur* FSecteurs;
    TXiService* FServices;
};

class TXiRemarque : public TXiClientServeur<TRemarque> {};

class TBaseComparaison : public TBaseXi {
public:
    explicit TBaseComparaison(bool AAvecRemarques = false) : TBaseXi(0), FAvecRemarques(AAvecRemarques) {
        Construire();
    }
    void CreerTables() override {
        Secteurs = new TXiSecteur;
        Services = new TXiService(Secteurs);
        Personnes = new TXiPersonne(Secteurs, Services);
        AjouterTable(Secteurs);
        AjouterTable(Services);
        AjouterTable(Personnes);
        if (FAvecRemarques)
            AjouterTable(new TXiRemarque);
    }

    uint32_t Secteur(int32_t ACode, const QString& ALibelle) {
        TSecteur s;
        s.Code = ACode;
        s.Libelle = ALibelle;
        return Secteurs->Creer(s);
    }
    uint32_t Service(const QString& ANom, uint32_t AParent = 0, uint32_t ASecteur = 0) {
        TService s;
        s.Nom = ANom;
        s.Parent = AParent;
        s.Secteur = ASecteur;
        return Services->Creer(s);
    }
    void DefinirParent(uint32_t AService, uint32_t AParent) {
        TService s = *Services->Contenu(AService);
        s.Parent = AParent;
        Services->Modifier(AService, s);
    }
    uint32_t Personne(const QString& ANom, int32_t AAge, uint32_t ASecteur = 0, uint32_t AService = 0,
                      int32_t AOrdre = 0) {
        TPersonne p;
        p.Nom = ANom;
        p.Age = AAge;
        p.IdentSecteur = ASecteur ? Secteurs->IdentDeNumero(ASecteur) : 0;
        p.Service = AService;
        p.Ordre = AOrdre;
        return Personnes->Creer(p);
    }
    // Skips an ident, so that the next idents differ from another base's.
    static void SauterIdent(TXiClientServeur_* ATable) { ATable->DefinirDernierIdent(ATable->DernierIdent() + 1); }

    TXiSecteur* Secteurs = nullptr;
    TXiService* Services = nullptr;
    TXiPersonne* Personnes = nullptr;

private:
    bool FAvecRemarques;
};

} // namespace vsm::essai_comparaison
