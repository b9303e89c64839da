#pragma once
// What the stored-base tests share: a subject record, a grade record, their
// tables and a base holding both.

#include "core/meta/TypeInfo.h"
#include "store/xi/BaseXi.h"
#include "store/xi/XiClientServeur.h"

#include <QtCore/QString>

#include <cstddef>

namespace vsm::essai {

struct TMatiere {
    uint32_t ident = 0;
    int32_t Code = 0;
    QString Libelle;
};
inline constexpr TChampType ChampsMatiere[] = {{"ident", int32_t(offsetof(TMatiere, ident)), &TypeInfoCardinal},
                                               {"Code", int32_t(offsetof(TMatiere, Code)), &TypeInfoInteger},
                                               {"Libelle", int32_t(offsetof(TMatiere, Libelle)), &TypeInfoString}};
inline constexpr TTypeInfo TypeInfoMatiere{
    .Kind = tkRecord, .Nom = "TMatiere", .Taille = int32_t(sizeof(TMatiere)), .Champs = ChampsMatiere};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TMatiere*) { return &TypeInfoMatiere; }

struct TNote {
    uint32_t ident = 0;
    uint32_t Matiere = 0;
    double Valeur = 0;
};
inline constexpr TChampType ChampsNote[] = {{"ident", int32_t(offsetof(TNote, ident)), &TypeInfoCardinal},
                                            {"Matiere", int32_t(offsetof(TNote, Matiere)), &TypeInfoCardinal},
                                            {"Valeur", int32_t(offsetof(TNote, Valeur)), &TypeInfoDouble}};
inline constexpr TTypeInfo TypeInfoNote{
    .Kind = tkRecord, .Nom = "TNote", .Taille = int32_t(sizeof(TNote)), .Champs = ChampsNote};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TNote*) { return &TypeInfoNote; }

class TXiMatiere : public TXiClientServeur<TMatiere> {};
class TXiNote : public TXiClientServeur<TNote> {};

// "Matieres" then "Notes".
class TBaseMatieresNotes : public TBaseXi {
public:
    explicit TBaseMatieresNotes(int32_t ANumero = 0) : TBaseXi(ANumero) { Construire(); }
    void CreerTables() override {
        Matieres = new TXiMatiere;
        Notes = new TXiNote;
        AjouterTable(Matieres);
        AjouterTable(Notes);
    }
    // Three subjects (codes 10, 20, 30) and a grade in each of the first two.
    void Remplir() {
        for (int i = 1; i <= 3; ++i) {
            TMatiere m;
            m.Code = i * 10;
            m.Libelle = QStringLiteral("Matière %1").arg(i);
            Matieres->Creer(m);
        }
        for (int i = 1; i <= 2; ++i) {
            TNote n;
            n.Matiere = uint32_t(i);
            n.Valeur = 12.5 + i;
            Notes->Creer(n);
        }
    }
    TXiMatiere* Matieres = nullptr;
    TXiNote* Notes = nullptr;
};

} // namespace vsm::essai
