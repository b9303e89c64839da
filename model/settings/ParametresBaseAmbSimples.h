#pragma once
// The common steps of the small settings objects: a single value set through
// the one-value shape, and a group whose changed members are gathered under
// their short names before the group is assigned.

#include "model/settings/ParametresBaseAmb.h"

namespace vsm {

// The changed members of a group, each under its short name.
class TGroupeModifie {
public:
    void Booleen(const QString& ANom, bool AAncien, bool ANouveau) {
        if (AAncien != ANouveau)
            FListe.push_back(TParametresBaseAmb::CreerParametreBooleen(ANouveau, ANom));
    }
    void Cardinal(const QString& ANom, uint32_t AAncien, uint32_t ANouveau) {
        if (AAncien != ANouveau)
            FListe.push_back(TParametresBaseAmb::CreerParametreCardinal(ANouveau, ANom));
    }
    void Integer(const QString& ANom, int32_t AAncien, int32_t ANouveau) {
        if (AAncien != ANouveau)
            FListe.push_back(TParametresBaseAmb::CreerParametreInteger(ANouveau, ANom));
    }
    void Chaine(const QString& ANom, const QString& AAncien, const QString& ANouveau) {
        if (AAncien != ANouveau)
            FListe.push_back(TParametresBaseAmb::CreerParametreString(ANouveau, ANom));
    }
    void Real(const QString& ANom, double AAncien, double ANouveau) {
        if (AAncien != ANouveau)
            FListe.push_back(TParametresBaseAmb::CreerParametreReal(ANouveau, ANom));
    }
    void DateTime(const QString& ANom, TDateTime AAncien, TDateTime ANouveau) {
        if (AAncien != ANouveau)
            FListe.push_back(TParametresBaseAmb::CreerParametreDateTime(ANouveau, ANom));
    }
    // A value that is always part of the list (the index of an indexed group).
    void Toujours(IPtr<ICustomParametre> AParametre) { FListe.push_back(std::move(AParametre)); }

    std::size_t Nombre() const { return FListe.size(); }
    bool Vide() const { return FListe.empty(); }
    const TArrayParametres& Liste() const { return FListe; }

private:
    TArrayParametres FListe;
};

class TParametresBaseAmbSimples : public TParametresBaseAmb {
protected:
    // The one-value shape: nothing when equal; otherwise the before-change
    // copy, the assignment, and unless SansJournalisation one unnamed box.
    // True when the value changed.
    template <class T, class F>
    bool ChangerValeur(T& AChamp, const T& AValeur, uint32_t AIndex, F ACreer) {
        if (AValeur == AChamp)
            return false;
        SauvegarderAvantModification();
        AChamp = AValeur;
        JournaliserValeur(AIndex, ACreer(AValeur));
        return true;
    }
    bool ChangerBooleen(bool& AChamp, bool AValeur, uint32_t AIndex) {
        return ChangerValeur(AChamp, AValeur, AIndex, [](bool v) { return CreerParametreBooleen(v); });
    }
    bool ChangerCardinal(uint32_t& AChamp, uint32_t AValeur, uint32_t AIndex) {
        return ChangerValeur(AChamp, AValeur, AIndex, [](uint32_t v) { return CreerParametreCardinal(v); });
    }
    bool ChangerInteger(int32_t& AChamp, int32_t AValeur, uint32_t AIndex) {
        return ChangerValeur(AChamp, AValeur, AIndex, [](int32_t v) { return CreerParametreInteger(v); });
    }
    bool ChangerReal(double& AChamp, double AValeur, uint32_t AIndex) {
        return ChangerValeur(AChamp, AValeur, AIndex, [](double v) { return CreerParametreReal(v); });
    }
    bool ChangerDateTime(TDateTime& AChamp, TDateTime AValeur, uint32_t AIndex) {
        return ChangerValeur(AChamp, AValeur, AIndex, [](TDateTime v) { return CreerParametreDateTime(v); });
    }
    bool ChangerChaine(QString& AChamp, const QString& AValeur, uint32_t AIndex) {
        return ChangerValeur(AChamp, AValeur, AIndex, [](const QString& v) { return CreerParametreString(v); });
    }

    // Records a group's list unless SansJournalisation; a forced group is
    // handed over whatever SansJournalisation answers.
    void JournaliserGroupe(uint32_t AIndex, const TGroupeModifie& AGroupe, bool AForcer = false) {
        if (AForcer || !SansJournalisation())
            JournaliserModification(AIndex, AGroupe.Liste(), AForcer);
    }
};

} // namespace vsm
