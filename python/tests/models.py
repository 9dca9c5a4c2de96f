"""Small inputs built in Python for the tests."""
from __future__ import annotations

import korva


def pipe_in_clay(**option_changes) -> korva.KorvaInput:
    """A 24 in steel pipe, 60 ft long, in two layers of soft clay; three free-head cases."""
    options = korva.Options(units="USCS", number_pile_increments=100, iterations_limit=200,
                            max_deflection_limit=100.0, convergence_tolerance=1e-5, print_increment=10)
    for name, v in option_changes.items():
        setattr(options, name, v)
    return korva.KorvaInput(
        title=["Steel pipe in soft clay", "built by the Python tests"],
        options=options,
        sections=[korva.SteelPipe(length=60.0, diameter=24.0, wall_thickness=0.5, yield_stress=36000.0,
                                  modulus=29.0e6)],
        soil_layers=[
            korva.SoftClay(top=0.0, bottom=15.0, unit_weight_top=50.0, unit_weight_bottom=50.0,
                           undrained_strength_top=300.0, undrained_strength_bottom=500.0, E50_top=0.02,
                           E50_bottom=0.02),
            korva.SoftClay(top=15.0, bottom=80.0, unit_weight_top=55.0, unit_weight_bottom=55.0,
                           undrained_strength_top=600.0, undrained_strength_bottom=1100.0, E50_top=0.01,
                           E50_bottom=0.01),
        ],
        load_cases=[korva.ShearMoment(shear=10000.0), korva.ShearMoment(shear=20000.0),
                    korva.ShearSlope(shear=20000.0, slope=0.0)],
    )


def pipe_in_clay_si() -> korva.KorvaInput:
    """The same kind of pile in SI units: 610 mm pipe, 18 m, soft clay."""
    return korva.KorvaInput(
        title=["Steel pipe in soft clay, SI"],
        options=korva.Options(units="SI", iterations_limit=200, convergence_tolerance=2.54e-7, print_increment=10),
        sections=[korva.SteelPipe(length=18.0, diameter=610.0, wall_thickness=12.7, yield_stress=248000.0,
                                  modulus=200.0e6)],
        soil_layers=[korva.SoftClay(top=0.0, bottom=20.0, unit_weight_top=8.0, unit_weight_bottom=9.0,
                                    undrained_strength_top=15.0, undrained_strength_bottom=60.0, E50_top=0.02,
                                    E50_bottom=0.01)],
        load_cases=[korva.ShearMoment(shear=50.0), korva.ShearMoment(shear=100.0)],
    )
