"""The input model: Python objects for every section of a Korva input file."""
from .controls import Buckling, Pushover, StiffnessMatrix
from .input import KorvaInput, parse_path
from .loading import (HEAD_CONDITIONS, LRFD, LRFD_LOAD_TYPES, AxialThrusts, DeflectionMoment, DeflectionSlope,
                      LoadCase, LRFDCombination, LRFDLoad, ShearMoment, ShearRotationalStiffness, ShearSlope)
from .options import Options
from .section_blocks import (AISCCore, Bar, Concrete, Confinement, HCore, PipeCore, RebarCircle, RebarManual,
                             RebarRectangle, StrainHardening, Strand, StrandsAuto, StrandsManual)
from .sections import (AISCSection, CasedShaft, DrilledShaft, ElasticAISC, ElasticCircular, ElasticEmbeddedPole,
                       ElasticHPile, ElasticPipe, ElasticRectangular, HPile, PrestressedPile, RectangularConcrete,
                       Section, SteelPipe, UserCurve, UserCurveSection)
from .soil import (CRITERIA, CRITERION_CLASSES, APISand, CementedSilt, ElasticSubgrade, HybridLiquefiedSand,
                   LiquefiedSand, Loess, MassiveRock, Piedmont, Sand, SoftClay, SoftClayJ, SoilLayer,
                   StiffClayFreeWater, StiffClayNoFreeWater, StiffClayNoFreeWaterK, UserPY, VuggyLimestone, WeakRock)

from ._base import Record, document

# The public names: the records of the input model (a list written out, as
# type checkers read it). The tables of codes (CRITERIA, HEAD_CONDITIONS,
# ...) and parse_path stay importable from here.
__all__ = [
    "AISCCore", "AISCSection", "APISand", "AxialThrusts", "Bar", "Buckling", "CasedShaft",
    "CementedSilt", "Concrete", "Confinement", "DeflectionMoment", "DeflectionSlope", "DrilledShaft",
    "ElasticAISC", "ElasticCircular", "ElasticEmbeddedPole", "ElasticHPile", "ElasticPipe",
    "ElasticRectangular", "ElasticSubgrade", "HCore", "HPile", "HybridLiquefiedSand", "KorvaInput",
    "LRFD", "LRFDCombination", "LRFDLoad", "LiquefiedSand", "LoadCase", "Loess", "MassiveRock",
    "Options", "Piedmont", "PipeCore", "PrestressedPile", "Pushover", "RebarCircle", "RebarManual",
    "RebarRectangle", "RectangularConcrete", "Sand", "Section", "ShearMoment",
    "ShearRotationalStiffness", "ShearSlope", "SoftClay", "SoftClayJ", "SoilLayer", "SteelPipe",
    "StiffClayFreeWater", "StiffClayNoFreeWater", "StiffClayNoFreeWaterK", "StiffnessMatrix",
    "StrainHardening", "Strand", "StrandsAuto", "StrandsManual", "UserCurve", "UserCurveSection",
    "UserPY", "VuggyLimestone", "WeakRock",
]


def public_records() -> list[type]:
    """The record classes of the input model, KorvaInput first."""
    return [KorvaInput] + [globals()[name] for name in __all__ if name != "KorvaInput"]


# Each record's docstring lists its fields with their meaning, unit and
# typical range in both unit systems, from the engine's tables.
for _cls in public_records():
    document(_cls)
del _cls
