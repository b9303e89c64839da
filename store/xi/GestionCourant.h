#pragma once
// The current-record cursor of a table: one per table, designating a current
// article and holding a working copy of its record (the window). Code that
// moves a cursor it does not own calls Sauver first and Restaurer after.
// The outcome of the last positioning or write is kept per thread and read
// through EtatDernierAcces: 1 on an article with the searched key (or just
// created), 2 on an article with another key, 0 on nothing or after a write,
// and the refusal codes -2 to -5 of the table.

#include "core/containers/Stockage.h"
#include "store/xi/IndexXi.h"

namespace vsm {

class TGestionCourant_;

// The state of the last access on the calling thread.
int32_t EtatDernierAcces();
void DefinirEtatDernierAcces(int32_t AEtat);

// The saved current numbers of a cursor.
using TypePile = TPile;

// A table with a cursor (created by the typed tables that want one).
class TXiCourant : public TXi_ {
public:
    explicit TXiCourant(const TypeDescriptionArticle& ADescription) : TXi_(ADescription) {}
    ~TXiCourant() override;

    static TGestionCourant_* GestionCourantDe(const TXiCourant* ATable) {
        return ATable ? ATable->FGestionCourant.get() : nullptr;
    }
    TGestionCourant_* GestionCourant() const { return FGestionCourant.get(); }

    uint32_t AjouterArticle(const void* AContenu) override;
    bool ModifierArticle(uint32_t ANumero, const void* AContenu) override;
    bool SupprimerArticle(uint32_t ANumero) override;
    void Annuler() override;
    void Vider() override;

protected:
    // The cursor factory: none here.
    virtual std::unique_ptr<TGestionCourant_> CreerGestionCourant();
    // Called by the constructor of a derived table once it can build its cursor.
    void InitialiserGestionCourant() { FGestionCourant = CreerGestionCourant(); }

private:
    std::unique_ptr<TGestionCourant_> FGestionCourant;
};

class TGestionCourant_ {
public:
    TGestionCourant_(TXiCourant* ATable, void* AFenetre);
    virtual ~TGestionCourant_();
    TGestionCourant_(const TGestionCourant_&) = delete;
    TGestionCourant_& operator=(const TGestionCourant_&) = delete;

    bool Acceder(uint32_t ANumeroArticle);
    bool AccederParRang(TIndexXi* AIndex, uint32_t ARang);
    bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
    bool AccederAuDernier(TIndexXi* AIndex) { return AccederParRang(AIndex, FXi->NombreArticles()); }
    bool Avancer(TIndexXi* AIndex);
    bool Reculer(TIndexXi* AIndex);
    // Searches the window's key in AIndex and positions there; returns the rank.
    uint32_t Chercher(TIndexComparaison_* AIndex);
    // Creates an article from the window and makes it current; 0 when refused.
    uint32_t CreerEtAcceder();
    void Sauver();
    bool Restaurer();
    void AnnulerModifications();
    // Under the option verifximodifie: the window equals the stored content.
    bool NonModifie() const;

    uint32_t Numero() const { return FNumeroArticleCourant; }
    TIndexXi* IndexCourant() const { return FIndexCourant; }
    TXiCourant* Xi() const { return FXi; }
    void* Fenetre() const { return FPointeurFenetre; }
    int32_t ProfondeurSauvegarde() const { return int32_t(FPileSauvegarde.Nombre()); }

    // Used by the table: the write changed the current article or the table.
    void OublierIndex() { FIndexCourant = nullptr; }
    void LireCourant(uint32_t ANumero);
    void PositionnerSurRien();

private:
    TypePile FPileSauvegarde;
    TXiCourant* FXi;
    TIndexXi* FIndexCourant = nullptr;
    uint32_t FNumeroArticleCourant = 0;
    void* FPointeurFenetre;
};

// The cursor of a table of T: the window is `Contenu`.
template <class T>
class TGestionCourant : public TGestionCourant_ {
public:
    explicit TGestionCourant(TXiCourant* ATable) : TGestionCourant_(ATable, &Contenu) {}
    T Contenu{};
};

} // namespace vsm
